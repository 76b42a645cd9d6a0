"""The build tree never runs a generating rule (the artwork tools, rcc, lrelease) twice at once.
CMake copies a rule into every target that needs its file; two such targets that do not wait
for one another run it at the same time in a parallel build, both writing the same file, and
the build fails now and then on a half-written one."""
import os
import re
import sys
import unittest

BUILD = os.environ["KRONVIK_BUILD_DIR"]
# Qt's listing of a target's files for IDEs; built only when asked for by name.
LISTING_ONLY = re.compile(r"_other_files\.dir$")
RULE = re.compile(r"^([^\s#][^:=]*?):(?!=)")
ORDER = re.compile(r"^(\S+)\.dir/all: (\S+)\.dir/all$")


def generated_files(build_make):
    """The files whose rules in one build.make run a command other than an echo."""
    owned, current = set(), None
    with open(build_make, encoding="utf-8") as file:
        for line in file:
            if line.startswith("\t"):
                if current and "cmake_echo_color" not in line:
                    owned.add(current)
                continue
            match = RULE.match(line)
            current = match.group(1).strip() if match else None
    return {name for name in owned if "CMakeFiles/" not in name and not name.endswith(".o")}


def waits_for():
    """Each target folder (relative to the build tree) and the targets it directly waits for."""
    edges = {}
    with open(os.path.join(BUILD, "CMakeFiles", "Makefile2"), encoding="utf-8") as file:
        for line in file:
            match = ORDER.match(line.strip())
            if match:
                edges.setdefault(match.group(1) + ".dir", set()).add(match.group(2) + ".dir")
    return edges


def reaches(edges, start, goal):
    seen, todo = set(), [start]
    while todo:
        target = todo.pop()
        if target == goal:
            return True
        if target not in seen:
            seen.add(target)
            todo.extend(edges.get(target, ()))
    return False


class GeneratingRules(unittest.TestCase):
    def test_targets_sharing_a_generated_file_wait_for_one_another(self):
        with open(os.path.join(BUILD, "CMakeFiles", "TargetDirectories.txt"),
                  encoding="utf-8") as listing:
            folders = [os.path.relpath(folder, BUILD) for folder in listing.read().split()]
        owners = {}
        for folder in folders:
            build_make = os.path.join(BUILD, folder, "build.make")
            if os.path.exists(build_make) and not LISTING_ONLY.search(folder):
                for generated in generated_files(build_make):
                    owners.setdefault(generated, []).append(folder)
        self.assertTrue(any("qrc_artwork.cpp" in name for name in owners), "no rcc rule found")
        edges = waits_for()
        racing = {name: (first, second)
                  for name, targets in owners.items()
                  for index, first in enumerate(targets) for second in targets[index + 1:]
                  if not reaches(edges, first, second) and not reaches(edges, second, first)}
        self.assertEqual(racing, {})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
