"""A private PulseAudio server with one null sink whose monitor is recorded.

What a program plays on the server lands in the recording sample for sample, so the
sounds it played can be found and measured.
"""
import array
import os
import shutil
import subprocess
import tempfile
import time

from harness import stop, wait_for

RATE = 44100


class PulseNullSink:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="kronvik-pulse-")
        self.socket = os.path.join(self.root, "native")
        self.recording = None  # close() reads it, also when the server fails to start
        env = dict(os.environ, HOME=self.root, XDG_RUNTIME_DIR=self.root,
                   XDG_CONFIG_HOME=os.path.join(self.root, ".config"))
        env.pop("PULSE_SERVER", None)
        self.server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=yes", "-L", "module-null-sink sink_name=null norewinds=1",
             "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % self.socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = {"PULSE_SERVER": "unix:" + self.socket}

        def ended_or_answering():
            return self.server.poll() is not None or subprocess.run(
                ["pactl", "info"], env={**env, **self.env}, capture_output=True).returncode == 0

        if not wait_for(ended_or_answering) or self.server.poll() is not None:
            self.close()
            raise RuntimeError("pulseaudio did not start")
        self.recording_path = os.path.join(self.root, "monitor.raw")

    def start_recording(self):
        """Records the sink's monitor as mono 16-bit samples at RATE."""
        self.recording = subprocess.Popen(
            ["parecord", "--device=null.monitor", "--raw", "--format=s16le", "--channels=1",
             "--rate=%d" % RATE, "--latency-msec=10", self.recording_path],
            env={**os.environ, **self.env}, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def stop_recording(self):
        """Ends the recording and returns its samples."""
        time.sleep(0.5)  # the last sound's tail through the server
        self.recording.terminate()
        self.recording.wait(10)
        samples = array.array("h")
        with open(self.recording_path, "rb") as file:
            samples.frombytes(file.read())
        return samples

    def playing_streams(self):
        """For each playback stream on the server: whether it is running (not paused)."""
        text = subprocess.run(["pactl", "list", "sink-inputs"], env={**os.environ, **self.env},
                              capture_output=True, text=True, check=True).stdout
        return [line.split(":")[1].strip() == "no" for line in text.splitlines()
                if line.strip().startswith("Corked:")]

    def close(self):
        stop(self.recording, self.server)
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def sound_lengths(samples, rate=RATE, threshold=300, gap_seconds=0.01):
    """Lengths in seconds of the sounds in samples: stretches above threshold, joined across
    quieter gaps shorter than gap_seconds (the zero crossings of a tone)."""
    gap = int(gap_seconds * rate)
    lengths = []
    start = last = None
    for index, value in enumerate(samples):
        if abs(value) < threshold:
            continue
        if start is not None and index - last > gap:
            lengths.append((last - start + 1) / rate)
            start = None
        if start is None:
            start = index
        last = index
    if start is not None:
        lengths.append((last - start + 1) / rate)
    return lengths
