"""Course timing's latencies on the loopback of two network namespaces, as course_test.py sets
them up: the start station beside the broker, the finish station across a veth pair, both real
Kronviks with the fake serial device, mosquitto with TLS. Needs root.

  edge to event published: from a station's DSR edge to its event at a subscriber beside the
    broker (mosquitto_sub's receive time): the event thread's stamp, the UTC mapping, the
    record, the publish with its TLS and the broker's forwarding;
  edge to run time shown: from the finish station's edge to the run's line in the start
    station's course record, which the same handler writes that shows the run in its window.

python3 tests/bench/course_latency.py [RUNS]   (KRONVIK_BIN etc. as ctest passes them)"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import course_net  # noqa: E402
from harness import XServer, wait_for  # noqa: E402
from hardware_test import FakeSerialKronvik  # noqa: E402

COURSE = "bench"
STATIONS = ("start-1", "finish-1")
MODULE = os.environ.get("KRONVIK_COURSE_MODULE", "")


def percentiles(name, samples_ns):
    ordered = sorted(samples_ns)
    p99 = ordered[min(len(ordered) - 1, (len(ordered) * 99) // 100)]
    print("%-40s n=%d  median %.3f ms  p99 %.3f ms  max %.3f ms" % (
        name, len(ordered), statistics.median(ordered) / 1e6, p99 / 1e6, ordered[-1] / 1e6))


def record_size(kronvik):
    try:
        return os.stat(os.path.join(kronvik.app_dir, "Course-%s.txt" % COURSE)).st_size
    except FileNotFoundError:
        return 0


def read_record(kronvik):
    with open(os.path.join(kronvik.app_dir, "Course-%s.txt" % COURSE), "rb") as record:
        return record.read()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 100
    if not (course_net.usable() and MODULE):
        sys.exit("needs root, mosquitto and KRONVIK_COURSE_MODULE")
    net = course_net.CourseNetwork(COURSE, (*STATIONS, "monitor"))
    x = XServer()
    stations = {}
    monitor = None
    try:
        net.start_broker()
        for name, role, prefix in (("start-1", "start", net.in_a()),
                                   ("finish-1", "finish", net.in_b())):
            stations[name] = FakeSerialKronvik(
                Alg=2, more_settings=net.course_settings(name, role, STATIONS),
                kronvik={"x_server": x, "beside": [MODULE], "prefix": prefix})
            if not wait_for(lambda: stations[name].line("DTR") == "1"):
                sys.exit("the station did not open its port")
        for name in STATIONS:
            net.wait_log(r"kronvik-%s-%s-sub 1 kronvik/%s/\+/events" % (COURSE, name, COURSE))
        # Beside the broker: the moment each event is there for the subscribers.
        monitor = subprocess.Popen(
            [*net.in_a(), "mosquitto_sub", "--cafile", net.file("ca.crt"), "-h",
             course_net.BROKER_ADDRESS, "-p", str(course_net.PORT), "--cert",
             net.file("monitor.crt"), "--key", net.file("monitor.key"), "-q", "1", "-F",
             "%U %t %p", "-t", "kronvik/%s/+/events" % COURSE], stdout=subprocess.PIPE, text=True)
        net.wait_log(r"1 kronvik/%s/\+/events" % COURSE)
        time.sleep(1)
        start, finish = stations["start-1"], stations["finish-1"]
        published = {"start-1": [], "finish-1": []}
        shown = []
        edges = []
        for _ in range(runs):
            for name, kronvik in (("start-1", start), ("finish-1", finish)):
                before = record_size(start)
                edge_interval = kronvik.timed_dsr(1)
                edges.append(edge_interval)
                edge = edge_interval[0]  # never later than the change
                arrived = monitor.stdout.readline().split()
                published[name].append(int(arrived[0].replace(".", "")) - edge)
                if name == "finish-1":
                    # Polled: adds at most some 0.1 ms.
                    while True:
                        size = record_size(start)
                        if size > before and b"\nRUN;" in read_record(start)[before - 1:]:
                            break
                        time.sleep(0.0001)
                    shown.append(time.time_ns() - edge)
                kronvik.timed_dsr(0)
                time.sleep(0.05)
        percentiles("edge to event published, start station", published["start-1"])
        percentiles("edge to event published, finish station", published["finish-1"])
        percentiles("edge to run time shown at the start", shown)
        # One clock for both stations here: what is left is the edges' stamping and mapping.
        times = [round(float(line.split(";")[7]) * 1e9) for line in
                 read_record(start).decode().splitlines() if line.startswith("RUN;")]
        # Each edge is known between two reads of the tool's; outside their span is the error.
        differences = [max(0, (finish[0] - start[1]) - run, run - (finish[1] - start[0]))
                       for run, start, finish in zip(times, edges[0::2], edges[1::2])]
        percentiles("run time off the edges' difference", differences)
    finally:
        if monitor:
            monitor.terminate()
        for kronvik in stations.values():
            kronvik.close()
        x.close()
        net.close()


if __name__ == "__main__":
    main()
