#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one file a school hands out stays within 400 kB gzipped.

Usage: page_size_test.py PAGE

A learning platform or a tablet on a school's network takes it compressed; the page
holds the module's WebAssembly once, as hexadecimal digits, and no base64 copy.
"""
import gzip
import re
import sys

LIMIT = 400 * 1000


def main(arguments):
    data = open(arguments[0], "rb").read()
    size = len(gzip.compress(data, 9))
    copies = len(re.findall(rb"base64,[A-Za-z0-9+/=]{1000}", data))
    print(f"{len(data)} bytes, {size} gzipped; {copies} base64 copies of the module")
    return 0 if size <= LIMIT and copies == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
