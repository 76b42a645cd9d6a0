"""The keys follow the window that is active after a switch from another program."""
import time
import unittest

from harness import Kronvik, wait_for


class SwitchFromAnotherProgram(unittest.TestCase):
    def open_protocol_window_after_a_run(self, kronvik):
        """Makes one run, goes back to READY and opens the protocol window; returns it."""
        kronvik.run_once()
        kronvik.key("Return")
        kronvik.key("ctrl+p")
        protocol = wait_for(lambda: [w for w in kronvik.windows()
                                     if "Protocol.txt" in kronvik.title(w)])
        self.assertTrue(protocol, "no protocol window")
        return protocol[0]

    def test_keys_follow_the_window_the_switch_lands_in(self):
        with Kronvik(window_manager=True) as kronvik:
            protocol = self.open_protocol_window_after_a_run(kronvik)
            other = kronvik.other_client()
            kronvik.key("Return")  # the second run goes on

            def switch_to(window, *keys):
                kronvik.xdotool("windowactivate", "--sync", other)
                time.sleep(0.5)
                kronvik.xdotool("windowactivate", "--sync", window)
                time.sleep(0.5)
                kronvik.xdotool("key", "--delay", "200", *keys)
                time.sleep(0.5)

            # Space and 0 are the text's in the protocol window: no lap, no reset.
            switch_to(protocol, "space", "0")
            # In the main window they are the stopwatch's again, with Enter.
            switch_to(kronvik.window, "space", "Return")
            lines = kronvik.protocol_lines()
            self.assertEqual([line.split(" ")[0] for line in lines],
                             ["START", "STOP:", "", "START", "LAP", "STOP:", "", ""], lines)

    def test_f8_records_a_lap_from_the_protocol_window(self):
        # Window managers take Alt+Space for their window menu; F8 reaches the program.
        with Kronvik(window_manager=True) as kronvik:
            protocol = self.open_protocol_window_after_a_run(kronvik)
            kronvik.xdotool("windowactivate", "--sync", protocol)
            time.sleep(0.5)
            kronvik.xdotool("key", "--delay", "300", "Return", "F8", "Return")
            lines = wait_for(lambda: [line for line in kronvik.protocol_lines() if line][2:]
                             if kronvik.protocol_lines().count("") >= 3 else None)
            self.assertEqual([line.split(" ")[0] for line in lines or []],
                             ["START", "LAP", "STOP:"], lines)

if __name__ == "__main__":
    unittest.main()
