"""Runs a test program on the xcb platform under an Xvfb of its own; exits with its status."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import XServer  # noqa: E402


def main():
    server = XServer()
    try:
        env = server.env()
        env["QT_QPA_PLATFORM"] = "xcb"
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
