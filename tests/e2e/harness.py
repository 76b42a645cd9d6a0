"""Runs the real kronvik under Xvfb in a throw-away HOME and drives it like a person.

Every Kronvik instance gets its own X server, its own HOME/XDG folders and its own copy
of the executable, so nothing touches a real user's settings or protocol files.
"""
import configparser
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

KRONVIK = os.environ.get("KRONVIK_BIN", "kronvik")
# The sound output, a module the program loads from beside itself once its window is up.
SOUND_MODULE = os.environ.get("KRONVIK_SOUND_MODULE")
# The build folder and the project's version, which ctest passes like the executable.
BUILD = os.environ.get("KRONVIK_BUILD_DIR")
VERSION = os.environ.get("KRONVIK_VERSION")


MAIN_DEFAULTS = {
    "Left": 100, "Top": 100, "CountDown": 0, "CountDownT": 60000, "FileName": "", "Color": 0,
    "Fon": "", "Sound": 1, "DayCounter": 0, "Date": "", "Leader": 2147483647, "Zoom": 0,
    "Port": 0, "Alg": 0, "Laps": 0, "TranspW": 1, "LeaderOn": 1,
    "LeftP": 628, "TopP": 107, "WidthP": 287, "HeightP": 393,
}


def settings_text(**values):
    """A complete settings file: every value the two windows read, with overrides."""
    merged = {**MAIN_DEFAULTS, **values}
    return "[General]\n" + "".join("%s=%s\n" % item for item in merged.items())


# qt6ct's darkest colour scheme, with the Fusion style: a dark desktop as Qt programs see it.
DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"


def write_dark_palette(config):
    """Writes a qt6ct configuration into the XDG config folder config; a program started with
    QT_QPA_PLATFORMTHEME=qt6ct then takes its dark palette, as on a desktop set dark."""
    os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as file:
        file.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n"
                   % DARK_SCHEME)
    return {"QT_QPA_PLATFORMTHEME": "qt6ct"}


def contrast(first, second):
    """The contrast ratio of two (r, g, b) colours, from 1 to 21, as WCAG defines it."""
    def luminance(color):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in color]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def wait_for(condition, timeout=10, step=0.1):
    """Polls condition until it gives a true value, which is returned; None after timeout."""
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value or time.time() > deadline:
            return value or None
        time.sleep(step)


def clock_ms(text):
    """Milliseconds of a clock text as the program writes it, such as 5,123 or 1.02,789."""
    clock, _, fraction = text.partition(",")
    seconds = 0
    for field in re.split("[:.]", clock):
        seconds = seconds * 60 + int(field)
    return seconds * 1000 + (int((fraction + "00")[:3]) if fraction else 0)


def run_without_display(program, *arguments):
    """Runs program to its end with no display to open a window on."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([program, *arguments], env=env, capture_output=True, text=True,
                          timeout=30)


def read_settings(path):
    """The [General] values of a settings file the program wrote, by their names."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keep the value names' case
    parser.read(path, encoding="utf-8")
    return parser["General"]


def stop(*processes):
    """Ends each process still running: SIGTERM, and SIGKILL after five seconds."""
    for process in processes:
        if process and process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


class XServer:
    """An Xvfb on a free display number, optionally with a window manager: openbox, or the
    command given as a list (such as ["metacity"])."""

    def __init__(self, window_manager=False, size="1024x768x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.window_manager = None
        if window_manager:
            command = window_manager if isinstance(window_manager, list) else \
                ["openbox", "--sm-disable"]
            self.window_manager = subprocess.Popen(
                command, env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def close(self):
        stop(self.window_manager, self.process)


class SwayServer:
    """A headless sway with XWayland, run as an unprivileged user (sway refuses root), for
    Kronvik to run on as it does on a Wayland desktop. Usable as a Kronvik's x_server.
    Raises RuntimeError when sway cannot start here."""

    USER = ("nobody", "nogroup")

    def __init__(self, background, size="800x600"):
        self.root = tempfile.mkdtemp(prefix="kronvik-sway-")
        os.chmod(self.root, 0o755)
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(self.root, "config")
        display_file = os.path.join(self.runtime, "display")
        with open(config, "w", encoding="utf-8") as file:
            file.write("xwayland enable\n"
                       "output * resolution %s position 0 0 bg #%02x%02x%02x solid_color\n"
                       "default_border none\n"
                       # other_client's window floats in a corner, not behind the program's.
                       "for_window [title=\"^other$\"] floating enable, move position 0 0\n"
                       # XWayland lets in only its own user: the tests run as another.
                       "exec sh -c 'xhost +local: && echo $DISPLAY > %s'\n"
                       % (size, *background, display_file))
        drop = []
        if os.getuid() == 0:
            shutil.chown(self.runtime, *self.USER)
            drop = ["setpriv", "--reuid=" + self.USER[0], "--regid=" + self.USER[1],
                    "--clear-groups"]
        self.window_manager = True
        self.log_path = os.path.join(self.root, "sway.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                drop + ["env", "-i", "PATH=" + os.environ.get("PATH", "/usr/bin:/bin"),
                        "HOME=" + self.root, "XDG_RUNTIME_DIR=" + self.runtime,
                        "WLR_BACKENDS=headless", "WLR_RENDERER=pixman",
                        "WLR_LIBINPUT_NO_DEVICES=1", "sway", "-c", config],
                stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

        def display():
            if self.process.poll() is not None:
                raise RuntimeError("sway ended at once:\n" + self.log())
            if os.path.exists(display_file):
                with open(display_file, encoding="utf-8") as file:
                    return file.read().strip()
            return None

        try:
            self.display = wait_for(display, timeout=30)
            if not self.display:
                raise RuntimeError("sway started no XWayland:\n" + self.log())
            self.wayland = os.path.join(self.runtime, next(
                name for name in sorted(os.listdir(self.runtime))
                if re.fullmatch(r"wayland-\d+", name)))
        except Exception:
            self.close()
            raise

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def env(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        # A full path, so the client's own XDG_RUNTIME_DIR does not matter.
        env.update(DISPLAY=self.display, WAYLAND_DISPLAY=self.wayland)
        return env

    def command(self, *words):
        """Runs a sway command, such as one that moves a window."""
        socket = next(os.path.join(self.runtime, name) for name in os.listdir(self.runtime)
                      if name.startswith("sway-ipc."))
        subprocess.run(["swaymsg", "-s", socket, *words], check=True, capture_output=True,
                       timeout=20)

    def grab(self):
        """The screen as the compositor shows it."""
        data = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env(), check=True,
                              capture_output=True, timeout=20).stdout
        return Screenshot(data)

    def close(self):
        stop(self.process)
        shutil.rmtree(self.root, ignore_errors=True)


class Screenshot:
    """The pixels of a window, read from a binary PPM."""

    def __init__(self, data):
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position)
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[position + 1:]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def area_contrast(self, left, top, width, height):
        """The most common colour of the area, taken as what lies behind its ink, and the
        greatest contrast of any of its pixels against it."""
        pixels = [self.pixel(x, y) for y in range(top, top + height)
                  for x in range(left, left + width)]
        behind = max(set(pixels), key=pixels.count)
        return behind, max(contrast(behind, pixel) for pixel in pixels)

    def count(self, left, top, width, height, color):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if self.pixel(x, y) == color)


class Kronvik:
    """One running kronvik with its own X server, HOME and executable folder."""

    def __init__(self, *arguments, window_manager=False, settings=None, exe_name="kronvik",
                 extra_env=None, started_as=None, app_folder="app", x_server=None,
                 installed=None, as_nobody=False, beside=(), prefix=(), settle=0.3,
                 dark=False):
        """started_as: a path below the temporary root; the program is started through a
        symbolic link there, and named after it. app_folder: the name of the folder below the
        root that holds the executable. x_server: an XServer to share with another instance;
        it is not closed with this one. installed: an installed kronvik to run where it lies
        instead of a copy of KRONVIK_BIN. as_nobody: run as the user nobody, whom file
        permissions bind (tests run as root); the temporary root becomes theirs. beside: files
        copied beside the program, such as a module it loads. prefix: a command the program is
        started through, such as nsenter. settle: seconds given to the first paint once the
        window is mapped; with 0 the window is looked for at short steps and the start returns
        as soon as it is mapped (self.mapped_at, time.monotonic()). dark: the desktop's palette
        is dark (write_dark_palette)."""
        self.settle = settle
        self.as_nobody = as_nobody
        self.prefix = list(prefix)
        self.root = tempfile.mkdtemp(prefix="kronvik-e2e-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        os.makedirs(self.config)
        if installed:
            self.app_dir, self.exe = os.path.dirname(installed), installed
        else:
            self.app_dir = os.path.join(self.root, app_folder)
            os.makedirs(self.app_dir)
            self.exe = os.path.join(self.app_dir, exe_name)
            shutil.copy2(KRONVIK, self.exe)
            for path in ([SOUND_MODULE] if SOUND_MODULE else []) + list(beside):
                shutil.copy2(path, self.app_dir)
        self.started = self.exe
        if started_as:
            self.started = os.path.join(self.root, started_as)
            os.makedirs(os.path.dirname(self.started), exist_ok=True)
            os.symlink(self.exe, self.started)
            exe_name = os.path.basename(started_as)
        self.settings_path = os.path.join(self.config, exe_name + ".conf")
        # The program writes its protocol beside the name it was started by.
        self.protocol_path = os.path.join(os.path.dirname(self.started), "Protocol.txt")
        if settings is not None:
            with open(self.settings_path, "w", encoding="utf-8") as file:
                file.write(settings)
        self.owns_x = x_server is None
        self.x = x_server or XServer(window_manager)
        env = self.x.env()
        env.update(HOME=self.home, XDG_CONFIG_HOME=self.config,
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_RUNTIME_DIR=self.root)
        self.env = env
        self.extra_env = {**(write_dark_palette(self.config) if dark else {}),
                          **(extra_env or {})}
        self._others = []
        self.log_path = os.path.join(self.root, "output.log")
        self._start(arguments)

    def _start(self, arguments):
        command = [*self.prefix, self.started, *arguments]
        if self.as_nobody:
            subprocess.run(["chown", "-R", "nobody:nogroup", self.root], check=True)
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(command,
                                            env={**self.env, **self.extra_env},
                                            cwd=self.root, stdout=log, stderr=subprocess.STDOUT)
        try:
            self.window = self._find_window()
        except Exception:
            self.close()  # no X server or program outlives a start that failed
            raise

    def start_again(self, *arguments):
        """Starts the program anew after it ended, with the same HOME, files and display."""
        if self.process.poll() is None:
            raise RuntimeError("kronvik still runs")
        self._start(arguments)

    def xdotool(self, *arguments, timeout=20):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, timeout=timeout,
                              capture_output=True, text=True).stdout

    def _find_window(self):
        def shown():
            if self.process.poll() is not None:
                raise RuntimeError("kronvik ended early:\n" + self.output())
            return self.windows()

        found = wait_for(shown, timeout=30, step=0.1 if self.settle else 0.002)
        self.mapped_at = time.monotonic()
        if not found:
            raise RuntimeError("no kronvik window appeared")
        time.sleep(self.settle)  # let the first paint land
        # A window that opens with the program (the course window) is not the stopwatch.
        titled = [window for window in found if self.title(window) == "Kronvik"]
        return (titled or found)[0]

    def other_client(self, title="other"):
        """Starts another X client on the same display and returns its window id."""
        process = subprocess.Popen(["xmessage", "-geometry", "+600+500", "-title", title, title],
                                   env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._others.append(process)
        found = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            env=self.env, capture_output=True, text=True).stdout.split(), timeout=20)
        if not found:
            raise RuntimeError("the other X client has no window")
        return found[-1]

    def property(self, name, window=None):
        """A property of the main window (or of window) as xprop prints it, or None when it
        is not set."""
        value = self.window_property(window or self.window, name)
        return None if "not found" in value or "no such atom" in value else value

    def titles(self):
        """The titles of the program's visible windows."""
        return [self.title(window) for window in self.windows()]

    def run_once(self):
        """Starts a run and stops it 0.3 s later."""
        self.key("Return")
        time.sleep(0.3)
        self.key("Return")

    def protocol_lines(self):
        """The lines of the protocol file at protocol_path; [] while there is none."""
        if not os.path.exists(self.protocol_path):
            return []
        with open(self.protocol_path, "rb") as file:
            return file.read().decode("utf-8").split("\r\n")

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def geometry(self):
        info = subprocess.run(["xwininfo", "-id", self.window], env=self.env, check=True,
                              capture_output=True, text=True).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return int(values["Width"]), int(values["Height"])

    def position(self, window=None):
        """The top-left corner of the main window (or of window) on the screen."""
        info = subprocess.run(["xwininfo", "-id", window or self.window], env=self.env, check=True,
                              capture_output=True, text=True).stdout
        values = dict(line.strip().partition(":")[::2] for line in info.splitlines())
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]))

    def paint_root(self, color):
        """Fills the screen behind the windows with color, an (r, g, b) tuple."""
        subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % color], env=self.env, check=True)
        time.sleep(0.3)

    def screen(self):
        """The whole screen, so what lies behind a shaped window shows too."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              check=True, capture_output=True, timeout=20).stdout
        return Screenshot(data)

    def screenshot(self):
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                              check=True, capture_output=True, timeout=20).stdout
        return Screenshot(data)

    def focus(self):
        self.xdotool("windowactivate", "--sync", self.window) if self.x.window_manager else \
            self.xdotool("windowfocus", "--sync", self.window)

    def key(self, *names):
        self.focus()
        self.xdotool("key", "--delay", "60", *names)

    def windows(self):
        """The visible windows of the program, in the order X lists them."""
        return subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
            env=self.env, capture_output=True, text=True).stdout.split()

    def window_property(self, window, name):
        """A property of a window as xprop prints it after the name and "=" (or ":")."""
        line = subprocess.run(["xprop", "-id", window, name], env=self.env, capture_output=True,
                              text=True).stdout.strip()
        return line.split(" = ", 1)[1] if " = " in line else line.partition(":")[2].strip()

    def dialogs(self):
        """The visible message boxes and dialogs of the program."""
        return [window for window in self.windows()
                if "DIALOG" in self.window_property(window, "_NET_WM_WINDOW_TYPE")]

    def title(self, window):
        return self.window_property(window, "_NET_WM_NAME").strip('"')

    def stacking(self):
        """The managed windows from the bottom to the top (needs the window manager)."""
        text = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.env,
                              capture_output=True, text=True).stdout
        return [str(int(item.strip(), 16)) for item in text.partition("#")[2].split(",")
                if item.strip()]

    def terminate(self, timeout=20):
        """Ends the program with SIGTERM and returns its exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode

    def close(self):
        for process in [self.process, *self._others]:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.owns_x:
            self.x.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
