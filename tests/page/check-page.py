#!/usr/bin/env python3
"""The page, listas.html, in a real browser: Chromium, headless, driven by
Selenium through chromedriver, the page opened from its file.

- Its transcript is the demo's, byte for byte.
- At every step, the drawing holds exactly the identifiers that the
  library reads back (lst_copiar_ids, lstenc_copiar_ids), and at each of
  the script's contents lines, that line.
- Stepping forward then back, by the keyboard, returns the same drawing.
- An insertion into a full sequential list shows the library's line and
  leaves the drawing as it was; an ordered insertion of an identifier that
  is there is refused.
- A screenshot of the first step, of the eleventh (both lists hold
  elements) and of the last is written to the work folder, for a person
  to look at.

    check-page.py PAGE TRANSCRIPT WORK
"""
import os
import sys

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

page, transcript_file, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
with open(transcript_file, "rb") as f:
    transcript = f.read().decode()

options = Options()
for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--window-size=1200,800",
             f"--user-data-dir={os.path.join(work, 'profile')}"]:
    options.add_argument(flag)
if hasattr(os, "geteuid") and os.geteuid() == 0:
    options.add_argument("--no-sandbox")  # Chromium starts as root only so
options.binary_location = os.environ.get("CHROMIUM", "/usr/bin/chromium")
service = Service(os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver"))
browser = webdriver.Chrome(service=service, options=options)
wrong = []


def drawing():
    """The identifiers drawn in each list, and its contents line."""
    seq = [e.text for e in browser.find_elements(By.CSS_SELECTOR, "#seq .slot")
           if "empty" not in e.get_attribute("class").split()]
    enc = [e.text for e in browser.find_elements(By.CSS_SELECTOR, "#enc .node")]
    return {"seq": [int(i) for i in seq], "enc": [int(i) for i in enc],
            "seq line": browser.find_element(By.ID, "seq-contents").text,
            "enc line": browser.find_element(By.ID, "enc-contents").text}


def read_back():
    return browser.execute_script("return window.listas.ids();")


def key(name):
    browser.find_element(By.TAG_NAME, "body").send_keys(name)


def operate(which, op, identifier):
    field = browser.find_element(By.ID, f"{which}-id")
    field.clear()
    field.send_keys(str(identifier))
    browser.find_element(By.CSS_SELECTOR, f"#{which}-form button[data-op='{op}']").click()
    return browser.find_element(By.ID, "message").text


try:
    browser.get("file://" + os.path.abspath(page))
    WebDriverWait(browser, 30).until(
        lambda b: b.execute_script("return document.body.dataset.ready") == "yes")
    drawn_after = browser.execute_script(
        "return performance.getEntriesByName('listas-drawn')[0].startTime;")
    lines = [e.text for e in browser.find_elements(By.CSS_SELECTOR, "#transcript span")]
    shown = "".join(line + "\n" for line in lines)
    if shown != transcript:
        wrong.append(f"the transcript differs from {transcript_file}:\n"
                     f"shown: {shown!r}\nexpected: {transcript!r}")

    browser.save_screenshot(os.path.join(work, "page-first-step.png"))
    drawn_at = []
    for step, line in enumerate(lines):
        now, library = drawing(), read_back()
        drawn_at.append(now)
        for which in ("seq", "enc"):
            if now[which] != library[which]:
                wrong.append(f"step {step + 1}: the {which} list drawn holds "
                             f"{now[which]}, the library {library[which]}")
        # A contents line of the script's is of the list it printed.
        if line.startswith("l:[") and line not in (now["seq line"], now["enc line"]):
            wrong.append(f"step {step + 1}: the script printed {line!r}; the "
                         f"drawing's lines are {now['seq line']!r}, "
                         f"{now['enc line']!r}")
        if step == 10:  # both lists hold elements
            browser.save_screenshot(os.path.join(work, "page-step-11.png"))
        key(Keys.ARROW_RIGHT)
    browser.save_screenshot(os.path.join(work, "page-last-step.png"))

    # Back and forth: each step drawn as it was the first time.
    key(Keys.HOME)
    for step in range(len(lines) - 1):
        key(Keys.ARROW_RIGHT)
        key(Keys.ARROW_LEFT)
        if drawing() != drawn_at[step]:
            wrong.append(f"step {step + 1}: forward and back, drawn otherwise")
        key(Keys.ARROW_RIGHT)

    # The sequential list filled, then refusing one more.
    key(Keys.HOME)
    for identifier in range(10, 15):
        operate("seq", "insert", identifier)
    full = drawing()
    if len(full["seq"]) != 10:
        wrong.append(f"after five insertions the sequential list holds {full['seq']}")
    said = operate("seq", "insert", 99)
    if said != "Nao ha mais espaco para insercao":
        wrong.append(f"an insertion into the full list says {said!r}")
    if drawing() != full or read_back()["seq"] != full["seq"]:
        wrong.append("an insertion into the full list changed the drawing")

    # An ordered insertion of an identifier that is there, refused.
    operate("enc", "insert-in-order", 4)
    before = drawing()
    said = operate("enc", "insert-in-order", 4)
    if "refused" not in said or drawing() != before:
        wrong.append(f"an ordered insertion of 4 again says {said!r} and "
                     f"draws {drawing()['enc']}")
finally:
    browser.quit()

if wrong:
    sys.exit("the page, in Chromium:\n  " + "\n  ".join(wrong))
print(f"the page's {len(lines)} steps drawn as the library reads them back "
      f"({os.path.getsize(page)} bytes, first drawn {drawn_after:.0f} ms after "
      f"it was opened); screenshots in {work}")
