"""A command key held down acts once, while the X server repeats it."""
import subprocess
import time
import unittest

from harness import Kronvik, wait_for


def hold(kronvik, key, seconds):
    kronvik.focus()
    kronvik.xdotool("keydown", key)
    time.sleep(seconds)
    kronvik.xdotool("keyup", key)
    time.sleep(0.3)


def repeats_of_a_held_key(kronvik):
    """How many presses another client sees while a key is held: more than one when the server
    repeats keys at all."""
    xev = subprocess.Popen(["xev", "-event", "keyboard", "-name", "repeats"], env=kronvik.env,
                           stdout=subprocess.PIPE, text=True)
    try:
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^repeats$"], env=kronvik.env,
            capture_output=True, text=True).stdout.split())
        kronvik.xdotool("windowactivate", "--sync", window[-1])
        kronvik.xdotool("keydown", "x")
        time.sleep(1)
        kronvik.xdotool("keyup", "x")
        time.sleep(0.3)
    finally:
        xev.terminate()
        output = xev.communicate(timeout=10)[0]
    return output.count("KeyPress event")


class HeldKeys(unittest.TestCase):
    def test_held_command_keys_act_once(self):
        with Kronvik(window_manager=True) as kronvik:
            subprocess.run(["xset", "r", "on", "r", "rate", "200", "30"], env=kronvik.env,
                           check=True)
            self.assertGreater(repeats_of_a_held_key(kronvik), 5, "the server must repeat keys")
            size = kronvik.geometry()
            for key, seconds in (("Return", 1.2), ("space", 1.5), ("Pause", 1.2), ("Pause", 0.05),
                                 ("Return", 1.2), ("ctrl+z", 1.2)):
                hold(kronvik, key, seconds)
            lines = kronvik.protocol_lines()
            self.assertEqual([line.split(" ")[0] for line in lines],
                             ["START", "LAP", "PAUSE", "STOP:", "", ""], lines)
            self.assertEqual(kronvik.geometry(), (2 * size[0], 2 * size[1]), "zoomed once")


if __name__ == "__main__":
    unittest.main()
