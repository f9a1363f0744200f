#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the arrows between Kelvasto's folders.

Usage: check_layers.py SOURCE_ROOT

Reads every #include "..." of the product code and fails on an include that the
table below does not allow, on an include that names no file, and on any circle:
between folders, or between the files of one folder (a header and its source count
as one unit). Each area's root is its Qt-free core and its qt/ its Qt front, so it
also fails on a Qt header included by a file outside the Qt folders (a qt/ folder,
window/, desktop/, bench/ and tests/), and on a library or program of the
CMakeLists outside them that links Qt, itself or through the libraries it links.
And it holds the one way each side writes a translatable text: a core only marks
it, KELVASTO_TRANSLATABLE(context, source); a Qt front translates through tr(), its
class's or that of a struct declaring Q_DECLARE_TR_FUNCTIONS(context), and marks a
text it holds before translating it as a core does. Qt's own marks
(QT_TRANSLATE_NOOP and its kin) and a translate() given a context string fail.
Prints one line per problem and exits 1 if there is any.
"""
import os
import re
import sys

# Each folder of product code and the folders it may include from. A folder is
# its own unit; a subfolder not listed here belongs to the folder above it.
ALLOWED = {
    "language": set(),
    "language/qt": {"language", "forms", "forms/qt"},
    "forms": {"language"},
    "forms/qt": {"forms", "language"},
    "engine": {"forms"},
    "request": {"engine"},
    "explain": {"engine", "forms", "language"},
    "window": {"engine", "forms", "forms/qt", "language"},
    "explain/qt": {"explain", "engine", "forms", "forms/qt", "language", "language/qt"},
    "lesson": {"explain", "engine"},
    "lesson/qt": {"lesson", "explain", "explain/qt", "engine", "forms", "forms/qt", "language/qt"},
    "handout": {"explain", "engine", "forms"},
    "handout/qt": {"handout", "window", "explain", "explain/qt", "engine", "forms", "forms/qt", "language",
                   "language/qt"},
    "spectrum": set(),
    "parallel": {"engine"},
    "oversampling": {"engine", "explain", "forms", "language", "parallel", "spectrum"},
    "oversampling/qt": {"oversampling", "engine", "explain", "explain/qt", "forms", "forms/qt", "language",
                        "language/qt", "spectrum"},
    "desktop": {"request", "window", "explain", "explain/qt", "lesson", "lesson/qt", "handout", "handout/qt", "oversampling", "oversampling/qt", "spectrum", "engine",
                "forms", "forms/qt", "language", "language/qt"},
    "cli": {"request", "engine", "forms", "language", "spectrum"},
    # The browser edition's binding: the cores and Form1's layout, no toolkit.
    "web": {"window", "explain", "engine", "forms", "language", "oversampling", "spectrum", "lesson", "handout"},
}

# The converters and their trace stay bare of any drawing: of engine/, only the
# report may include the form run time.
BARE = {"engine": ("forms", {"engine/conversion_report", "engine/signal_rows"})}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp")


def folder_of(path):
    """The listed folder a repository path belongs to, or None."""
    parts = path.split("/")[:-1]
    while parts:
        name = "/".join(parts)
        if name in ALLOWED:
            return name
        parts.pop()
    return None


def unit_of(path):
    return os.path.splitext(path)[0]


def resolve(root, including, name):
    """The repository path an include names: beside the including file, else from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    if os.path.isfile(os.path.join(root, name)):
        return os.path.normpath(name)
    return None


def find_circle(graph):
    """One circle of the graph as a list of nodes, or None."""
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = "open"
        while stack:
            node, successors = stack[-1]
            successor = next(successors, None)
            if successor is None:
                state[node] = "done"
                stack.pop()
                path.pop()
            elif state.get(successor) == "open":
                return path[path.index(successor):] + [successor]
            elif successor not in state:
                state[successor] = "open"
                path.append(successor)
                stack.append((successor, iter(sorted(graph.get(successor, ())))))
    return None


# Folders of the repository that hold no product code.
NOT_PRODUCT = {"tests", "bench", "fuzz", "docs"}


def repository_files(root, endings, skipped):
    """Every file of the repository with one of the endings, build folders and the
    skipped top folders left out."""
    for directory, folders, names in os.walk(root):
        relative = os.path.relpath(directory, root)
        top = relative.split(os.sep)[0]
        if relative != "." and (top in skipped or top.startswith(("build", "."))):
            folders.clear()
            continue
        for name in sorted(names):
            if name.endswith(endings):
                yield os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")


def product_files(root, problems):
    """Every source of product code; a source in a folder the table lacks is a problem."""
    for path in repository_files(root, SOURCES, NOT_PRODUCT):
        if folder_of(path) is None:
            problems.append(f"{path}: in no folder of the table")
        else:
            yield path


def check(root):
    problems = []
    folder_graph = {folder: set() for folder in ALLOWED}
    unit_graphs = {}
    for path in product_files(root, problems):
        folder = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8") as file:
            text = file.read()
        for name in INCLUDE.findall(text):
            target = resolve(root, path, name)
            if target is None:
                problems.append(f'{path}: #include "{name}" names no file of the repository')
                continue
            other = folder_of(target)
            if other is None:
                if not target.endswith(".xpm"):
                    problems.append(f'{path}: #include "{name}" is in no folder of the table')
                continue
            if other == folder:
                source, included = unit_of(path), unit_of(target)
                if source != included:
                    unit_graphs.setdefault(folder, {}).setdefault(source, set()).add(included)
                continue
            if other not in ALLOWED[folder]:
                problems.append(f'{path}: #include "{name}": {folder}/ may not include from {other}/')
            bare = BARE.get(folder)
            if bare and other == bare[0] and unit_of(path) not in bare[1]:
                problems.append(f'{path}: #include "{name}": only {", ".join(sorted(bare[1]))} of '
                                f'{folder}/ may include from {other}/')
            folder_graph[folder].add(other)
    circle = find_circle(folder_graph)
    if circle:
        problems.append("circle between folders: " + " -> ".join(circle))
    for folder, graph in sorted(unit_graphs.items()):
        circle = find_circle(graph)
        if circle:
            problems.append(f"circle inside {folder}/: " + " -> ".join(circle))
    return problems


# Where Qt may be used: the Qt fronts, the main window, the desktop half that loads
# them, and the benchmarks and tests that drive them.
QT_FOLDERS = {"window", "desktop", "bench", "tests"}
# A Qt header: <QString>, <QtWidgets>, <QtCore/QString>, <QtCore/qstring.h>.
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*<(Q\w*|Qt\w*/\w+(\.h)?)>', re.MULTILINE)
QT_LINK = re.compile(r"^Qt\d*::")


def in_qt_folder(path):
    parts = path.split("/")
    return parts[0] in QT_FOLDERS or "qt" in parts[:-1]


def check_qt_includes(root):
    problems = []
    for path in repository_files(root, (".h", ".cpp", ".cpp.in"), {"docs"}):
        if in_qt_folder(path):
            continue
        with open(os.path.join(root, path), encoding="utf-8") as file:
            text = file.read()
        for match in QT_INCLUDE.finditer(text):
            problems.append(f"{path}: #include <{match.group(1)}>: only a qt/ folder, window/, desktop/, "
                            "bench/ and tests/ may include Qt")
    return problems


COMMAND = re.compile(r"\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)", re.IGNORECASE)
LINK_WORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def cmake_targets(root):
    """The targets the CMakeLists add, each with the folder that adds it and what it links."""
    folders, links = {}, {}
    for path in repository_files(root, ("CMakeLists.txt",), {"docs"}):
        with open(os.path.join(root, path), encoding="utf-8") as file:
            text = re.sub(r"#[^\n]*", "", file.read())
        for command, arguments in COMMAND.findall(text):
            words = arguments.split()
            if not words:
                continue
            if command.lower() == "target_link_libraries":
                links.setdefault(words[0], set()).update(w for w in words[1:] if w not in LINK_WORDS)
            else:
                folders[words[0]] = os.path.dirname(path) or "."
    return folders, links


def qt_path(target, links, seen):
    """The chain of links by which the target reaches Qt, or None."""
    for linked in sorted(links.get(target, ())):
        if QT_LINK.match(linked):
            return [linked]
        if linked not in seen:
            seen.add(linked)
            chain = qt_path(linked, links, seen)
            if chain:
                return [linked] + chain
    return None


def check_qt_links(root):
    problems = []
    folders, links = cmake_targets(root)
    for target, folder in sorted(folders.items()):
        if in_qt_folder(folder + "/CMakeLists.txt"):
            continue
        chain = qt_path(target, links, {target})
        if chain:
            problems.append(f"{folder}/CMakeLists.txt: {target} links Qt ({' -> '.join([target] + chain)}); "
                            "only a qt/ folder, window/, desktop/, bench/ and tests/ may")
    return problems


# A text Qt is to translate: through tr() in a front, marked in a core. Qt's own
# marks stand nowhere, so that a held text has one mark whichever side holds it.
QT_MARK = (re.compile(r"\b(?:QT_TR\w*_NOOP\w*|QT_TRID_NOOP\w*|qtTrId)\b"),
           "a text held before it is translated is marked KELVASTO_TRANSLATABLE(context, source)")
FRONT_RULES = [
    QT_MARK,
    (re.compile(r"\b(?:Q\w*Application::|qApp->)translate\s*\(\s*(?:u8|u|U|L)?\""),
     "a context string given to translate(): write tr() of the class, or of a struct declaring "
     "Q_DECLARE_TR_FUNCTIONS(context)"),
]
CORE_RULES = [
    QT_MARK,
    (re.compile(r"(?<!\w)tr\s*\(|\b(?:Q\w*Application::|qApp->)translate\b|\bQ_DECLARE_TR_FUNCTIONS\b"),
     "a Qt-free core only marks its texts, KELVASTO_TRANSLATABLE(context, source), for a front to translate"),
]
LITERAL_OR_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)


def code_only(text):
    """The text with its comments blanked and its literals emptied, lines kept, so
    that a word in a comment or a sentence is not taken for a call."""
    def blank(match):
        found = match.group()
        if found[0] in "\"'":
            return found[0] * 2
        return "\n" * found.count("\n") if found.startswith("/*") else ""
    return LITERAL_OR_COMMENT.sub(blank, text)


def check_text_marks(root):
    problems = []
    for path in repository_files(root, (".h", ".cpp", ".cpp.in"), NOT_PRODUCT):
        with open(os.path.join(root, path), encoding="utf-8") as file:
            code = code_only(file.read())
        for rule, reason in FRONT_RULES if in_qt_folder(path) else CORE_RULES:
            for match in rule.finditer(code):
                line = code.count("\n", 0, match.start()) + 1
                problems.append(f"{path}:{line}: {match.group().split('(')[0].strip()}(): {reason}")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    problems = check(root) + check_qt_includes(root) + check_qt_links(root) + check_text_marks(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
