# SPDX-License-Identifier: GPL-3.0-or-later
"""What a teacher would correct in a text a reader reads, in either language: a
caret, e-notation (but for the input as the user typed it), a superscript
character the Japanese faces lack, a tone called 音, a
line of Japanese that starts with 。、」） or ends with 「（, and an English word
split across two lines (the end of one line and the start of the next making a
word of the catalogue's English that is not two words of it already)."""
import html
import re
import xml.etree.ElementTree as ET

E_NOTATION = re.compile(r"\d[eE][+-]?\d")
NO_LINE_START = "。、」）"
NO_LINE_END = "「（"
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]")
# Superscript letters and the superscripts of U+2070–U+209F, which the Japanese faces
# lack (IPAPGothic has no ⁻ or ᴺ): an exponent is raised in rich text instead.
UNICODE_SUPERSCRIPT = re.compile(r"[\u2070-\u209f\u1d2c-\u1d6a]")
# 音 on its own for a tone: 「音が立ちます」「(音を除く)」, not 雑音 or 騒音.
TONE_AS_SOUND = re.compile(r"(?<![雑騒])音[がを]|\(音")


def catalogue_words(ts_path):
    """Every word of two letters or more in the catalogue's English, in lower case."""
    words = set()
    for translation in ET.parse(ts_path).getroot().iter("translation"):
        for word in re.findall(r"[A-Za-z]{2,}", html.unescape(translation.text or "")):
            words.add(word.lower())
    return words


def text_problems(text, typed=()):
    """The problems of one text as a whole."""
    problems = []
    if "^" in text:
        problems.append("a caret")
    rest = text
    for input_text in typed:
        rest = rest.replace(input_text, "")
    if E_NOTATION.search(rest):
        problems.append("e-notation")
    if UNICODE_SUPERSCRIPT.search(text):
        problems.append("a superscript character")
    if TONE_AS_SOUND.search(text):
        problems.append("a tone called 音")
    return problems


def line_problems(lines, words):
    """The problems of a text's lines as laid out."""
    problems = []
    lines = [line.strip() for line in lines]
    for line in lines:
        if not line:
            continue
        if line[0] in NO_LINE_START:
            problems.append(f"a line starts with {line[0]}: {line[:20]}")
        if line[-1] in NO_LINE_END and JAPANESE.search(line):
            problems.append(f"a line ends with {line[-1]}: {line[-20:]}")
    for this, following in zip(lines, lines[1:]):
        tail = re.search(r"([A-Za-z]+)$", this)
        head = re.match(r"([A-Za-z]+)", following)
        if not tail or not head:
            continue
        joined = (tail.group(1) + head.group(1)).lower()
        apart = tail.group(1).lower() in words and head.group(1).lower() in words
        if joined in words and not apart:
            problems.append(f"a word split across lines: {tail.group(1)} / {head.group(1)}")
    return problems
