#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson in the browser edition marks and sums up as the desktop's lesson core.

Usage: lesson_test.py PAGE DESKTOP_LESSON_REPLAY

A whole lesson on 0.3 at 8 bits, 30 cycles, 8 asked, in 予想モード, answered once by
the keys 1, 0 and Enter and once by clicking the big buttons at the harder level
(each threshold typed first), with wrong answers on purpose. The right bits and
thresholds come from the converters' own arithmetic, worked here: every verdict must
be ○ for a right answer and × for a wrong one, the score must count them, and the
score and end summary must be the desktop lesson core's for the same answers
(desktop_lesson_replay). The result to hand in holds the summary, and a printed page
of it holds the score.
"""
import subprocess
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browser import Page, Tally

TEXT, BITS, CYCLES, ASKED = "0.3", 8, 30, 8
WRONG_BITS = {1, 4, 9, 13}  # the decisions answered wrong on purpose
WRONG_THRESHOLD = 2  # the comparison whose threshold is typed wrong
INPUT = 0.30000001192092896  # 0.3 in single precision


def right_answers():
    """The comparisons' trial codes and bits, then the first cycles' bits from reset."""
    code, trials, bits = 0, [], []
    for k in range(BITS):
        trial = code | (1 << (BITS - 1 - k))
        trials.append(trial)
        bit = INPUT >= trial / 2 ** BITS
        bits.append(bit)
        if bit:
            code = trial
    integrator, feedback = 0.0, 0
    for _ in range(ASKED):
        integrator += INPUT - feedback
        feedback = 1 if integrator > 0 else 0
        bits.append(bool(feedback))
    return trials, bits


def state(page):
    return page.driver.execute_script("return kelvastoPage.lessonState();")


def desktop(program, harder, acts):
    out = subprocess.run([program, TEXT, str(BITS), str(CYCLES), str(ASKED), "1" if harder else "0"],
                         input="".join(a + "\n" for a in acts).encode(), capture_output=True, check=True)
    lines = dict(line.split(" ", 1) for line in out.stdout.decode().splitlines())
    return lines


def run_lesson(tally, page, program, harder):
    how = "clicks, harder level" if harder else "keys"
    trials, bits = right_answers()
    page.driver.execute_script("""
        kelvastoPage.showView('lesson');
        const set = (id, value) => { const box = document.getElementById(id); box.value = value; };
        set('ls-input', arguments[0]); set('ls-bits', arguments[1]); set('ls-cycles', arguments[2]);
        set('ls-asked', arguments[3]);
        document.getElementById('ls-predict').checked = true;
        const harder = document.getElementById('ls-harder');
        harder.checked = arguments[4];
        harder.dispatchEvent(new Event('change'));
        document.getElementById('ls-one').focus();
    """, TEXT, BITS, CYCLES, ASKED, harder)
    acts, answered, correct = [], 0, 0
    keys = ActionChains(page.driver)
    for i, bit in enumerate(bits):
        if harder and i < BITS:
            right = f"{trials[i]}/{2 ** BITS}"
            typed = "0.4" if i == WRONG_THRESHOLD else right
            box = page.driver.find_element(By.ID, "ls-threshold")
            box.clear()
            box.send_keys(typed)
            page.driver.find_element(By.ID, "ls-threshold-button").click()
            acts.append(f"threshold {typed}")
            answered += 1
            correct += typed == right
            shown = state(page)
            tally.check(shown["sentence"].startswith("○" if typed == right else "×"),
                        lambda: f"{how}: threshold {typed} for step {i + 1}: {shown['sentence']}")
        row = page.driver.find_element(By.ID, "ls-threshold-row")
        asked = harder and i < BITS
        tally.check(not row.is_displayed() or asked, lambda: f"{how}: the threshold's box shows at decision {i + 1}")
        answer = bit != (i in WRONG_BITS)
        if harder:
            page.driver.find_element(By.ID, "ls-one" if answer else "ls-zero").click()
        else:
            keys.send_keys("1" if answer else "0").perform()
            # Enter waits for the next answer: it takes no step while one is asked.
            keys.send_keys("\ue007").perform()
            acts.append("next")
        acts.append("one" if answer else "zero")
        answered += 1
        correct += answer == bit
        shown = state(page)
        tally.check(shown["sentence"].startswith("○" if answer == bit else "×"),
                    lambda: f"{how}: decision {i + 1} answered {int(answer)}: {shown['sentence']}")
        tally.check(shown["shown"] == i + 1, lambda: f"{how}: {shown['shown']} decisions shown after {i + 1}")
    shown = state(page)
    theirs = desktop(program, harder, acts)
    tally.check(theirs["bits"] == "".join("1" if b else "0" for b in bits),
                lambda: f"{how}: the lesson core's bits {theirs['bits']}, worked here {bits}")
    tally.check(shown["finished"] and shown["answered"] == answered and shown["correct"] == correct,
                lambda: f"{how}: page counts {shown['correct']} of {shown['answered']}, here {correct} of {answered}")
    tally.check(shown["score"] == theirs["score"], lambda: f"{how}: score {shown['score']!r}, desktop {theirs['score']!r}")
    tally.check(shown["summary"] == theirs["summary"],
                lambda: f"{how}: summary {shown['summary']!r}, desktop {theirs['summary']!r}")
    result = page.driver.execute_script("return kelvastoPage.lessonResult();")
    tally.check(theirs["summary"] in result and TEXT in result, lambda: f"{how}: result to hand in {result!r}")
    box = page.driver.find_element(By.ID, "ls-result-box")
    tally.check(box.is_displayed() and theirs["score"] in box.text, lambda: f"{how}: result shown {box.text!r}")


def main(arguments):
    page_file, program = arguments
    tally = Tally()
    page = Page(page_file)
    try:
        # In Japanese, as the desktop's lesson speaks by default.
        page.driver.execute_script("""
            const choice = document.getElementById('language');
            choice.value = 'ja';
            choice.dispatchEvent(new Event('change'));""")
        run_lesson(tally, page, program, harder=False)
        page.driver.execute_script("document.getElementById('ls-input').dispatchEvent(new Event('change'));")
        run_lesson(tally, page, program, harder=True)
    finally:
        page.close()
    return tally.result()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
