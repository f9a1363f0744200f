#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual pages and `kelvasto --help` in step: every mode and option that --help
lists is an item of each page's options, written with the same arguments, and the
pages list none that --help does not; each page's exit statuses are those of --help;
each page has the sections a manual page has and says the program's version.

Usage: manual_in_step.py KELVASTO PAGE.1 LANGUAGE [PAGE.1 LANGUAGE]...
"""
import re
import subprocess
import sys

SECTIONS = {
    "en": ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT", "FILES", "EXAMPLES"],
    "ja": ["名前", "書式", "説明", "オプション", "終了ステータス", "環境変数", "ファイル", "例"],
}


def help_items(kelvasto, language):
    """The first column of each option line of --help: '--bits N', '-h,--help'."""
    text = subprocess.run([kelvasto, "--lang", language, "--help"], check=True, capture_output=True,
                          text=True).stdout
    lines = text.splitlines()
    # The descriptions start in one column, that of the lines that go on with one.
    indents = [len(line) - len(line.lstrip()) for line in lines if re.match(r"\s{3,}[^\s-]", line)]
    column = max(set(indents), key=indents.count)
    items = [line[:column].strip() if len(line) > column and line[column - 1] == " " else line.strip()
             for line in lines if re.match(r"  -", line)]
    statuses = set(re.findall(r"\b\d\b", text.split("\n\n")[-1]))
    return {re.sub(r",\s*", ",", item) for item in items}, statuses, text


def plain(roff):
    """A line of roff as a reader sees it, fonts and escapes dropped."""
    text = re.sub(r"\\f[BIRP]", "", roff)
    text = text.replace("\\-", "-").replace("\\&", "").replace("\\%", "").replace("\\:", "")
    return re.sub(r"\s+", " ", re.sub(r",\s*", ",", text)).strip()


def section_items(lines, section):
    """Each item header (the line after .TP) of a section, as a reader sees it."""
    items, inside = [], False
    for number, line in enumerate(lines):
        if line.startswith(".SH "):
            inside = line[4:].strip('"') == section
        elif inside and line == ".TP" and number + 1 < len(lines):
            items.append(plain(re.sub(r"^\.B ", "", lines[number + 1])))
    return set(items)


def page_items(page, language):
    """The page's options, exit statuses, missing sections and version."""
    lines = open(page, encoding="utf-8").read().splitlines()
    sections = [line[4:].strip('"') for line in lines if line.startswith(".SH ")]
    missing = [name for name in SECTIONS[language] if name not in sections]
    version = re.search(r'^\.TH \S+ 1 \S+ "Kelvasto ([^"]+)"', "\n".join(lines), re.M)
    return (section_items(lines, SECTIONS[language][3]), section_items(lines, SECTIONS[language][4]), missing,
            version.group(1) if version else None)


def main():
    kelvasto, pages = sys.argv[1], list(zip(sys.argv[2::2], sys.argv[3::2]))
    version = subprocess.run([kelvasto, "--version"], check=True, capture_output=True,
                             text=True).stdout.split()[-1]
    faults = []
    for page, language in pages:
        wanted, statuses, text = help_items(kelvasto, language)
        if len(wanted) < 10 or not statuses:
            faults.append(f"--lang {language} --help lists only {sorted(wanted)}, statuses {statuses}:\n{text}")
        documented, page_statuses, missing, said_version = page_items(page, language)
        faults += [f"{page} lacks '{item}', which --help lists" for item in sorted(wanted - documented)]
        faults += [f"{page} has '{item}', which --help does not list" for item in sorted(documented - wanted)]
        if page_statuses != statuses:
            faults.append(f"{page} gives the exit statuses {sorted(page_statuses)}, --help {sorted(statuses)}")
        faults += [f"{page} has no section {name}" for name in missing]
        if said_version != version:
            faults.append(f"{page} says version {said_version}, kelvasto --version {version}")
    if faults:
        print("\n".join(faults))
        return 1
    print(f"{len(pages)} manual pages list the {len(wanted)} modes and options of --help")
    return 0


if __name__ == "__main__":
    sys.exit(main())
