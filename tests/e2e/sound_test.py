"""The sounds come out whole, from the first play on: recorded from a PulseAudio null sink."""
import time
import unittest

from harness import Kronvik, settings_text
from pulse_sink import PulseNullSink, sound_lengths

# Length of each sound's file in seconds.
START, STOP, LAP, RESET, CDOWN = 0.19, 0.03, 0.08, 0.24, 0.14


class Sounds(unittest.TestCase):
    def test_each_sound_is_played_whole(self):
        with PulseNullSink() as sink:
            sink.start_recording()
            with Kronvik(extra_env=sink.env) as kronvik:
                for key in ("Return", "space", "Return", "Return"):  # start, lap, stop, reset
                    kronvik.key(key)
                    time.sleep(0.5)
                # Between sounds the output is paused, so that the sound device may sleep.
                self.assertEqual(sink.playing_streams(), [False])
            countdown = settings_text(CountDown=1, CountDownT=1000)
            with Kronvik(settings=countdown, extra_env=sink.env) as kronvik:
                kronvik.key("Return")
                time.sleep(1.6)  # the expiry's sound cuts off the stop sound at once
            lengths = sound_lengths(sink.stop_recording())
        expected = [START, LAP, STOP, RESET, START, CDOWN]
        self.assertEqual(len(lengths), len(expected), lengths)
        for played, whole in zip(lengths, expected):
            self.assertAlmostEqual(played, whole, delta=0.010, msg=lengths)


    def test_a_start_at_once_after_the_window_appears_sounds_whole(self):
        # The sound output loads after the first frame: a START pressed right after the window
        # is mapped must not lose or cut its sound.
        with PulseNullSink() as sink:
            sink.start_recording()
            with Kronvik(extra_env=sink.env, settle=0) as kronvik:
                kronvik.xdotool("key", "--window", kronvik.window, "Return")
                pressed_after = time.monotonic() - kronvik.mapped_at
                time.sleep(0.6)
            lengths = sound_lengths(sink.stop_recording())
        self.assertLess(pressed_after, 0.1)
        self.assertEqual(len(lengths), 1, lengths)
        self.assertAlmostEqual(lengths[0], START, delta=0.010, msg=lengths)


if __name__ == "__main__":
    unittest.main()
