"""Two network namespaces joined by a veth pair, with mosquitto on TLS in the first: the
network of a course whose stations run on one machine. Needs root (network namespaces).

Each instance names its namespaces and links after the test's process id, so runs at the same
time do not meet; namespaces of runs that died without cleaning up are removed at the next
start. The addresses live inside the namespaces only."""
import atexit
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

BROKER_ADDRESS = "10.77.0.1"
STATION_ADDRESS = "10.77.0.2"
PORT = 8883
NAME = re.compile(r"^kronvik-course-(\d+)-[ab]\b")

MOSQUITTO_CONF = """\
per_listener_settings false
allow_anonymous false
acl_file {root}/acl
# The tests run as root: stay root, so the broker reads the keys and writes its store here.
user root
persistence true
persistence_location {root}/db/
autosave_interval 1
max_queued_messages 100000
# One message in flight to each subscriber keeps a station's events in order across retries.
max_inflight_messages 1
set_tcp_nodelay true
log_dest file {root}/mosquitto.log
log_type error
log_type warning
log_type notice
log_type information
log_type subscribe
connection_messages true

listener {port} {address}
cafile {root}/ca.crt
certfile {root}/broker.crt
keyfile {root}/broker.key
require_certificate true
use_identity_as_username true
tls_version tlsv1.2
"""


def usable():
    """Whether namespaces and mosquitto are there to be used (root, the tools installed)."""
    return (os.geteuid() == 0 and shutil.which("ip") and shutil.which("nsenter")
            and shutil.which("openssl") and os.path.exists("/usr/sbin/mosquitto")
            and shutil.which("mosquitto_pub"))


def ip(*arguments, check=True):
    return subprocess.run(["ip", *arguments], check=check, capture_output=True, text=True,
                          timeout=20)


def remove_stale():
    """Namespaces of runs whose process is gone: their processes ended, the namespaces deleted."""
    for line in ip("netns", "list", check=False).stdout.splitlines():
        match = NAME.match(line)
        if not match or os.path.exists("/proc/" + match.group(1)):
            continue
        name = line.split()[0]
        for pid in ip("netns", "pids", name, check=False).stdout.split():
            try:
                os.kill(int(pid), signal.SIGKILL)
            except ProcessLookupError:
                pass
        ip("netns", "del", name, check=False)


class CourseNetwork:
    """Namespace a holds the broker; namespace b a station. in_a(), in_b(): the command prefix
    that runs a program in either."""

    def __init__(self, course, stations, acl_only=(), strangers=()):
        """stations: the course's stations, each with a certificate and the broker's leave to
        write below its name; acl_only: stations the broker lets in that are not in the course;
        strangers: certificates of the same authority the broker lets write nowhere."""
        remove_stale()
        self.course = course
        self.root = tempfile.mkdtemp(prefix="kronvik-course-")
        self.a = "kronvik-course-%d-a" % os.getpid()
        self.b = "kronvik-course-%d-b" % os.getpid()
        self.link_a = "kv%da" % os.getpid()
        self.link_b = "kv%db" % os.getpid()
        self.broker = None
        atexit.register(self.close)
        try:
            self._make_namespaces()
            self._make_certificates([*stations, *acl_only, *strangers])
            self._write_broker_files([*stations, *acl_only])
        except Exception:
            self.close()
            raise

    def _make_namespaces(self):
        ip("netns", "add", self.a)
        ip("netns", "add", self.b)
        ip("link", "add", self.link_a, "netns", self.a, "type", "veth", "peer", "name",
           self.link_b, "netns", self.b)
        ip("-n", self.a, "addr", "add", BROKER_ADDRESS + "/24", "dev", self.link_a)
        ip("-n", self.b, "addr", "add", STATION_ADDRESS + "/24", "dev", self.link_b)
        for namespace, link in ((self.a, self.link_a), (self.b, self.link_b)):
            ip("-n", namespace, "link", "set", "lo", "up")
            ip("-n", namespace, "link", "set", link, "up")

    def _openssl(self, *arguments):
        subprocess.run(["openssl", *arguments], cwd=self.root, check=True, capture_output=True,
                       timeout=60)

    def _sign(self, name, common_name, extensions):
        self._openssl("req", "-new", "-nodes", "-newkey", "ec", "-pkeyopt",
                      "ec_paramgen_curve:P-256", "-keyout", name + ".key", "-out", name + ".csr",
                      "-subj", "/O=Kronvik/CN=" + common_name)
        with open(os.path.join(self.root, name + ".ext"), "w") as file:
            file.write(extensions)
        self._openssl("x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                      "-CAcreateserial", "-days", "30", "-out", name + ".crt", "-extfile",
                      name + ".ext")
        os.chmod(os.path.join(self.root, name + ".key"), 0o600)

    def _make_certificates(self, names):
        self._openssl("req", "-x509", "-new", "-nodes", "-newkey", "ec", "-pkeyopt",
                      "ec_paramgen_curve:P-256", "-keyout", "ca.key", "-out", "ca.crt", "-days",
                      "30", "-subj", "/O=Kronvik/CN=Kronvik test CA", "-addext",
                      "basicConstraints=critical,CA:TRUE", "-addext",
                      "keyUsage=critical,keyCertSign,cRLSign")
        self._sign("broker", "kronvik-broker",
                   "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,"
                   "keyEncipherment\nextendedKeyUsage=serverAuth\nsubjectAltName=IP:%s\n"
                   % BROKER_ADDRESS)
        for name in names:
            self._sign(name, name, "basicConstraints=CA:FALSE\nkeyUsage=critical,"
                       "digitalSignature\nextendedKeyUsage=clientAuth\n")

    def _write_broker_files(self, writers):
        os.makedirs(os.path.join(self.root, "db"))
        with open(os.path.join(self.root, "mosquitto.conf"), "w") as file:
            file.write(MOSQUITTO_CONF.format(root=self.root, port=PORT, address=BROKER_ADDRESS))
        with open(os.path.join(self.root, "acl"), "w") as file:
            for name in writers:
                file.write("user %s\ntopic read kronvik/%s/#\ntopic write kronvik/%s/%s/#\n\n"
                           % (name, self.course, self.course, name))

    def file(self, name):
        return os.path.join(self.root, name)

    def in_a(self):
        return ["nsenter", "--net=/run/netns/" + self.a]

    def in_b(self):
        return ["nsenter", "--net=/run/netns/" + self.b]

    def broker_log(self):
        try:
            with open(self.file("mosquitto.log"), encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def start_broker(self):
        marker = len(self.broker_log())
        self.broker = subprocess.Popen([*self.in_a(), "mosquitto", "-c",
                                        self.file("mosquitto.conf")],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 10
        while "listen socket on port %d" % PORT not in self.broker_log()[marker:]:
            if self.broker.poll() is not None or time.time() > deadline:
                raise RuntimeError("mosquitto did not start:\n" + self.broker_log())
            time.sleep(0.05)

    def stop_broker(self):
        """SIGTERM: mosquitto saves its store and ends."""
        if self.broker and self.broker.poll() is None:
            self.broker.terminate()
            self.broker.wait(10)
        self.broker = None

    def restart_broker(self):
        self.stop_broker()
        self.start_broker()

    def link(self, up):
        """The station's end of the link, up or down."""
        ip("-n", self.b, "link", "set", self.link_b, "up" if up else "down")

    def wait_log(self, pattern, timeout=30):
        """Waits until the broker's log holds a line matching pattern."""
        deadline = time.time() + timeout
        while not re.search(pattern, self.broker_log(), re.MULTILINE):
            if time.time() > deadline:
                raise AssertionError("not in the broker's log: %s\n%s"
                                     % (pattern, self.broker_log()[-3000:]))
            time.sleep(0.1)

    def publish(self, certificate, topic, message, namespace="b"):
        """Publishes one message (QoS 1) with a certificate, as another client would."""
        prefix = self.in_b() if namespace == "b" else self.in_a()
        return subprocess.run(
            [*prefix, "mosquitto_pub", "--cafile", self.file("ca.crt"), "-h", BROKER_ADDRESS,
             "-p", str(PORT), "--cert", self.file(certificate + ".crt"), "--key",
             self.file(certificate + ".key"), "-i", "test-" + certificate, "-q", "1", "-t", topic,
             "-m", message], capture_output=True, text=True, timeout=20)

    def course_settings(self, station, role, stations):
        """The settings group of a station of this course."""
        return ("\n[Course]\nName=%s\nRole=%s\nStation=%s\nStations=\"%s\"\nBroker=%s\n"
                "CaFile=%s\nCertFile=%s\nKeyFile=%s\n"
                % (self.course, role, station, ", ".join(stations), BROKER_ADDRESS,
                   self.file("ca.crt"), self.file(station + ".crt"),
                   self.file(station + ".key")))

    def close(self):
        self.stop_broker()
        for namespace in (self.a, self.b):
            for pid in ip("netns", "pids", namespace, check=False).stdout.split():
                try:
                    os.kill(int(pid), signal.SIGKILL)
                except ProcessLookupError:
                    pass
            ip("netns", "del", namespace, check=False)
        shutil.rmtree(self.root, ignore_errors=True)
