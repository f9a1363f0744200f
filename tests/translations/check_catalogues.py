#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds Kelvasto's translation catalogues to the code and to their language.

Usage: check_catalogues.py LUPDATE SOURCE_ROOT FOLDER... -- LUPDATE_OPTION...

For every SOURCE_ROOT/translations/kelvasto_*.ts: no entry is unfinished or
empty; each translation has exactly the %N places of its source (a place lost or
invented puts the wrong number in a sentence); a catalogue of a language other
than Japanese has no Japanese character in any translation; and lupdate, run with
the build's options over the translated folders into a scratch copy, adds no
entry, so that no text of the code reaches the window untranslated. Prints one
line per problem, naming the catalogue, the context and the source, and exits 1
if there is any.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Kana, CJK punctuation, the common ideographs and the full-width forms: none of
# them belongs in an English sentence, full-width brackets and colons included.
JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
# The places explain::substitute and QString::arg fill: %1 to %99.
PLACE = re.compile(r"%([0-9]{1,2})")


def entries(path):
    """(context, source, translation element) of every message of a catalogue."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def language(path):
    declared = ET.parse(path).getroot().get("language")
    if declared:
        return declared.split("_")[0]
    return os.path.basename(path)[len("kelvasto_"):-len(".ts")].split("_")[0]


def places(text):
    return sorted({int(n) for n in PLACE.findall(text)})


def entry_problems(path):
    name = os.path.basename(path)
    problems = []
    check_script = language(path) != "ja"
    for context, source, translation in entries(path):
        where = f"{name}: {context}: {source!r}"
        text = translation.text if translation is not None else None
        if translation is None or translation.get("type") == "unfinished" or not text:
            problems.append(f"{where}: unfinished or empty translation")
            continue
        if places(source) != places(text):
            problems.append(f"{where}: places {places(source)} in the source, {places(text)} in {text!r}")
        if check_script and JAPANESE.search(text):
            problems.append(f"{where}: Japanese character {JAPANESE.search(text).group()!r} in {text!r}")
    return problems


def sources_of(root, folders):
    found = []
    for folder in folders:
        for extension in ("cpp", "h"):
            found += glob.glob(os.path.join(root, folder, "**", "*." + extension), recursive=True)
    return sorted(found)


def missing_entries(path, lupdate, root, folders, options):
    """Entries lupdate would add to the catalogue from the code."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        listing = os.path.join(scratch, "sources.lst")
        with open(listing, "w", encoding="utf-8") as out:
            out.write("\n".join(sources_of(root, folders)) + "\n")
        run = subprocess.run([lupdate, *options, "-silent", "-I", root, "@" + listing, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{os.path.basename(path)}: lupdate failed: {run.stderr.strip()}"]
        known = {(context, source) for context, source, _ in entries(path)}
        return [f"{os.path.basename(path)}: {context}: {source!r}: in the code but not in the catalogue "
                "(run the update_translations target and translate it)"
                for context, source, _ in entries(copy) if (context, source) not in known]


def main(argv):
    if "--" not in argv or argv.index("--") < 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, root, folders, options = argv[1], argv[2], argv[3:split], argv[split + 1:]
    catalogues = sorted(glob.glob(os.path.join(root, "translations", "kelvasto_*.ts")))
    if not catalogues:
        print(f"no catalogue in {os.path.join(root, 'translations')}")
        return 1
    problems = []
    for path in catalogues:
        problems += entry_problems(path)
        problems += missing_entries(path, lupdate, root, folders, options)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
