"""Course timing on two computers, here two network namespaces joined by a veth pair on one
machine: mosquitto with TLS and per-station ACLs in one, the start station beside it, the finish
station in the other, both real Kronviks with the fake serial device on one Xvfb. The link goes
down for 10 s during a run while the broker restarts; a finish without a start, a duplicate
delivery and two strangers come along."""
import calendar
import configparser
import os
import shutil
import tempfile
import time
import unittest

import course_net
from harness import Kronvik, XServer, clock_ms, settings_text, wait_for
from hardware_test import FakeSerialKronvik, wait_open

MODULE = os.environ.get("KRONVIK_COURSE_MODULE", "")
COURSE = "race"
STATIONS = ("start-1", "finish-1")
MS = 1000000


def record(kronvik):
    """The lines of the station's course record, beside its protocol."""
    path = os.path.join(kronvik.app_dir, "Course-%s.txt" % COURSE)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as file:
        return [line.rstrip("\r\n") for line in file]


def utc_ns(text):
    """A record's UTC text in nanoseconds."""
    seconds, fraction = text.rstrip("Z").split(".")
    return calendar.timegm(time.strptime(seconds, "%Y-%m-%dT%H:%M:%S")) * 10**9 + \
        int(fraction) * 1000


def events(lines):
    """The EVENT lines as (station, number, kind) in the order they were written."""
    return [(f[3], int(f[4]), f[2]) for f in (line.split(";") for line in lines)
            if f[0] == "EVENT"]


def runs(lines):
    """The latest RUN or NOSTART line of each finish, by the finish's (station, number)."""
    latest = {}
    for fields in (line.split(";") for line in lines):
        if fields[0] == "RUN":
            latest[(fields[5], int(fields[6]))] = fields
        elif fields[0] == "NOSTART":
            latest[(fields[2], int(fields[3]))] = fields
    return latest


def between(start, finish):
    """The time from one edge to another, each known between two moments: (shortest, longest)."""
    return finish[0] - start[1], finish[1] - start[0]


def message_of(line):
    """The broker message of an EVENT line, as its station published it."""
    f = line.split(";")
    ms = lambda text: str(round(float(text) * MS))
    return ";".join(["1", f[3], f[4], f[2], str(utc_ns(f[1])), ms(f[9]),
                     "1" if f[6] == "synchronised" else "0", ms(f[7]), ms(f[8]), f[10],
                     f[11] or "0"])


def mapped(kronvik):
    """The files mapped into the program."""
    with open("/proc/%d/maps" % kronvik.process.pid, encoding="utf-8") as maps:
        return maps.read()


# A course of a broker nobody runs: the station joins all the same and keeps trying.
UNREACHABLE_COURSE = ("\n[Course]\nName=race\nRole=start\nStation=start-1\nBroker=127.0.0.1:1\n"
                      "CaFile=/nonexistent/ca.crt\nPasswordFile=%s\n")


@unittest.skipUnless(MODULE, "needs the course transport module")
class TransportModule(unittest.TestCase):
    """The MQTT client and TLS are loaded only for a course, and only after the first frame."""

    def test_without_a_course_no_network_library_is_loaded(self):
        with Kronvik(settings=settings_text(), beside=[MODULE]) as kronvik:
            time.sleep(1.5)
            maps = mapped(kronvik)
            for library in ("kronvik_course_mqtt", "libpaho", "libssl"):
                self.assertNotIn(library, maps)

    def test_with_a_course_the_module_beside_the_program_is_loaded(self):
        folder = tempfile.mkdtemp(prefix="kronvik-login-")
        self.addCleanup(shutil.rmtree, folder, True)
        login = os.path.join(folder, "login")
        with open(login, "w") as file:
            file.write("start-1\nsecret\n")
        os.chmod(login, 0o600)
        with Kronvik(settings=settings_text() + UNREACHABLE_COURSE % login,
                     beside=[MODULE]) as kronvik:
            self.assertTrue(wait_for(lambda: "kronvik_course_mqtt.so" in mapped(kronvik)))
            self.assertIn("libpaho-mqttpp3", mapped(kronvik))
            self.assertEqual(kronvik.terminate(), 0)


@unittest.skipUnless(course_net.usable() and MODULE, "needs root, mosquitto and the module")
class CourseOverTheNetwork(unittest.TestCase):

    def setUp(self):
        self.net = course_net.CourseNetwork(COURSE, STATIONS, acl_only=("intruder",),
                                            strangers=("rogue",))
        self.addCleanup(self.net.close)
        self.net.start_broker()
        self.x = XServer()
        self.addCleanup(self.x.close)
        self.stations = {}
        # Algorithm 2: every edge that switches DSR on is the station's course event.
        for name, role, prefix in (("start-1", "start", self.net.in_a()),
                                   ("finish-1", "finish", self.net.in_b())):
            station = FakeSerialKronvik(
                Alg=2, more_settings=self.net.course_settings(name, role, STATIONS),
                kronvik={"x_server": self.x, "beside": [MODULE], "prefix": prefix})
            self.addCleanup(station.close)
            self.stations[name] = station
            wait_open(self, station)
        # Both have subscribed: from now on the broker keeps every event for them.
        for name in STATIONS:
            self.net.wait_log(r"kronvik-%s-%s-sub 1 kronvik/%s/\+/events" % (COURSE, name, COURSE))

    def edge(self, station):
        """A pulse on the station's light barrier; when its DSR went on, as (earliest, latest)."""
        kronvik = self.stations[station]
        moment = kronvik.timed_dsr(1)
        time.sleep(0.05)
        kronvik.timed_dsr(0)
        return moment

    def wait_record(self, station, condition, what, timeout=30):
        found = wait_for(lambda: condition(record(self.stations[station])), timeout=timeout)
        self.assertTrue(found, "%s: %s\n%s" % (station, what, "\n".join(
            record(self.stations[station]))))

    def test_runs_over_an_outage_a_broker_restart_and_strangers(self):
        start, finish = self.stations["start-1"], self.stations["finish-1"]
        # finish (station, number) -> the run time the edges give, (shortest, longest) in ns
        expected = {}

        # A run.
        s1 = self.edge("start-1")
        self.wait_record("finish-1", lambda lines: ("start-1", 1, "start") in events(lines),
                         "the start arrives")
        time.sleep(0.4)
        expected[("finish-1", 1)] = between(s1, self.edge("finish-1"))
        # A finish without a start.
        time.sleep(0.3)
        self.edge("finish-1")

        # The next athlete starts, then the finish station's link goes down for 10 s: it
        # finishes meanwhile, the next one starts, and the broker restarts.
        s3 = self.edge("start-1")
        self.wait_record("finish-1", lambda lines: ("start-1", 2, "start") in events(lines),
                         "the second start arrives")
        self.net.link(False)
        down = time.time()
        time.sleep(1)
        expected[("finish-1", 3)] = between(s3, self.edge("finish-1"))
        time.sleep(1)
        s4 = self.edge("start-1")
        time.sleep(1)
        self.net.restart_broker()
        time.sleep(max(0.0, down + 10 - time.time()))
        self.net.link(True)
        self.wait_record("finish-1", lambda lines: ("start-1", 3, "start") in events(lines),
                         "the start of the outage arrives")
        self.wait_record("start-1", lambda lines: ("finish-1", 3, "finish") in events(lines),
                         "the finish of the outage arrives")
        expected[("finish-1", 4)] = between(s4, self.edge("finish-1"))

        # A duplicate of the first start, delivered again; a station the broker knows that is
        # not in the course; one it lets write nowhere; and that one in another's name.
        first_start = next(line for line in record(finish)
                           if line.startswith("EVENT;") and ";start;start-1;1;" in line)
        for certificate, station in (("start-1", "start-1"), ("intruder", "intruder"),
                                     ("rogue", "rogue"), ("intruder", "start-1")):
            message = message_of(first_start) if certificate != "intruder" else \
                "1;intruder;1;start;%d;1000;1;0;0;;0" % (time.time_ns() // 1000 * 1000)
            self.net.publish(certificate, "kronvik/%s/%s/events" % (COURSE, station), message)
        for name in STATIONS:
            self.wait_record(name, lambda lines: any(line.startswith("REFUSED;") for line in
                                                     lines), "the intruder is refused")
            self.wait_record(name, lambda lines: ("finish-1", 4) in runs(lines) and
                             ("start-1", 3, "start") in events(lines), "every run")
        time.sleep(1)  # room for anything that should not come
        finish_protocol = finish.protocol_lines()
        for kronvik in self.stations.values():
            self.assertEqual(kronvik.terminate(), 0)
            # The program writes its own values at the end and leaves the course's as they were.
            settings = configparser.ConfigParser(interpolation=None)
            settings.read(kronvik.settings_path, encoding="utf-8")
            self.assertEqual(settings["Course"]["Name"], COURSE)
            self.assertEqual(settings["General"]["Alg"], "2")

        for name, kronvik in self.stations.items():
            lines = record(kronvik)
            report = "%s:\n%s" % (name, "\n".join(lines))
            # Every event once, each station's in its order.
            self.assertEqual(sorted(events(lines)), sorted(
                [("start-1", n, "start") for n in (1, 2, 3)] +
                [("finish-1", n, "finish") for n in (1, 2, 3, 4)]), report)
            for station in STATIONS:
                numbers = [n for s, n, _ in events(lines) if s == station]
                self.assertEqual(numbers, sorted(numbers), report)
            # The runs as the edges gave them, within 1 ms; the finish without a start kept.
            found = runs(lines)
            self.assertEqual(found[("finish-1", 2)][0], "NOSTART", report)
            clock = [line.split(";")[6] for line in lines if line.startswith("EVENT;")]
            for finish_id, edges_ns in expected.items():
                run = found[finish_id]
                self.assertEqual(run[0], "RUN", report)
                run_ns = utc_ns(run[4]) - utc_ns(run[1])
                self.assertGreater(run_ns, edges_ns[0] - MS, report)
                self.assertLess(run_ns, edges_ns[1] + MS, report)
                self.assertAlmostEqual(float(run[7]) * 10**9, run_ns, delta=1000)
                # The machine's clock decides the flag; chronyd is never started here.
                self.assertEqual(run[9] == "unsynchronised", "unsynchronised" in clock, report)
            refused = [line for line in lines if line.startswith("REFUSED;")]
            self.assertEqual(len(refused), 1, report)
            self.assertIn(";intruder;not a station of the course", refused[0])

        # The finish station's stopwatch showed each athlete it knew on the course and wrote
        # the run to its protocol, as any stop does.
        stops = [clock_ms(line.partition("= ")[2]) for line in finish_protocol
                 if line.startswith("STOP: = ")]
        self.assertEqual(len(stops), 3, finish_protocol)
        for stop, edges_ns in zip(stops, expected.values()):
            # The protocol cuts the time to the millisecond.
            self.assertGreater(stop * MS, edges_ns[0] - 2 * MS, finish_protocol)
            self.assertLess(stop * MS, edges_ns[1] + MS, finish_protocol)


if __name__ == "__main__":
    unittest.main()
