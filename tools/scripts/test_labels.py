#!/usr/bin/env python3
"""test_labels.py PROGRAM OUTPUT

Writes, for ctest to include, the folder below tests/ of each test of a GoogleTest program, by suite and test name
without its parameter: `ctest -L` then picks the tests of a folder, as it does the journeys of one."""
import json
import os
import subprocess
import sys
import tempfile

program, output = sys.argv[1:]
with tempfile.TemporaryDirectory() as folder:
    listing = os.path.join(folder, "tests.json")
    subprocess.run([program, "--gtest_list_tests", f"--gtest_output=json:{listing}"], check=True,
                   stdout=subprocess.DEVNULL)
    with open(listing) as file:
        suites = json.load(file)["testsuites"]

lines = []
for suite in suites:
    for test in suite["testsuite"]:
        # The object may have been compiled in another checkout, so only the path below tests/ counts.
        folder = os.path.dirname(test["file"]).rpartition("/tests/")[2]
        key = f"{suite['name']}.{test['name'].partition('/')[0]}"
        lines.append(f'set("folder_of_{key}" "{folder}")\n')
with open(output + ".new", "w") as file:
    file.writelines(sorted(set(lines)))
os.replace(output + ".new", output)
