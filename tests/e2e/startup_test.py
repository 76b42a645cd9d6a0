"""What the start leaves for after the first frame: the audio libraries come with the sound
output module, which loads once the window is up, the image format plugins only with a
picture of the user's or the calendar, and no session bus is ever started for the program where
none runs."""
import os
import stat
import subprocess
import tempfile
import time
import unittest

from harness import KRONVIK, Kronvik, wait_for

AUDIO_LIBRARIES = ("Multimedia", "libpulse", "libsndfile")


def mapped_libraries(kronvik):
    with open("/proc/%d/maps" % kronvik.process.pid, encoding="utf-8") as maps:
        return {line.split()[-1] for line in maps if ".so" in line}


class FirstFrame(unittest.TestCase):
    def test_the_audio_libraries_load_with_the_sound_output_once_the_window_is_up(self):
        # The program itself needs none of them, so none can load before its window.
        needed = subprocess.run(["readelf", "-d", KRONVIK], capture_output=True, text=True,
                                check=True).stdout
        self.assertFalse([name for name in AUDIO_LIBRARIES if name in needed], needed)
        with Kronvik() as kronvik:
            self.assertTrue(wait_for(lambda: [library for library in mapped_libraries(kronvik)
                                              if "kronvik_sound_output" in library]))
            self.assertTrue(any("Multimedia" in library for library in mapped_libraries(kronvik)))

    def test_the_program_s_own_pictures_load_no_image_format_plugin(self):
        # Qt asks every plugin before its own PNG reader unless told the format; the calendar's
        # arrows ask them too, so it is built when it first opens.
        with Kronvik() as kronvik:
            wait_for(lambda: [library for library in mapped_libraries(kronvik)
                              if "kronvik_sound_output" in library])
            time.sleep(0.5)  # the icon and the rest of what follows the first frame
            self.assertFalse([library for library in mapped_libraries(kronvik)
                              if "imageformats" in library or "Svg" in library])

    def test_no_session_bus_is_started_where_none_runs(self):
        # A dbus-launch first on the path notes every call; the D-Bus library runs it to start a
        # bus when none is named and none listens in the runtime folder.
        with tempfile.TemporaryDirectory() as folder:
            calls = os.path.join(folder, "calls")
            launcher = os.path.join(folder, "dbus-launch")
            with open(launcher, "w", encoding="utf-8") as file:
                file.write("#!/bin/sh\necho \"$@\" >> %s\nexit 1\n" % calls)
            os.chmod(launcher, stat.S_IRWXU)
            os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
            path = folder + os.pathsep + os.environ.get("PATH", "")
            with Kronvik(extra_env={"PATH": path}) as kronvik:
                kronvik.key("Return")  # a run asks to hold the screen on
                time.sleep(1)
                kronvik.key("Return")
            self.assertFalse(os.path.exists(calls))


if __name__ == "__main__":
    unittest.main()
