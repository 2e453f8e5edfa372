#!/usr/bin/env python3
"""check_template_names.py [ROOT]

Fails when the game's code names a template that the content does not have: each string literal "ui_..." in src/, and
the first literal given to a call that loads a template by name. A name is known when it is a template's file name, its
path below a resources/ or bundled/ folder, an entry of a .templates.yaml list, or a row of a list (`rows:` or
`scrollItems:`). Errors name the file and line, as the content build's do."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
os.chdir(root)

NOT_TEMPLATES = re.compile(r"\.(texts|assets|asset|hosted|templates)\.yaml$")
ROWS = re.compile(r"\b(?:rows|scrollItems):\s*\[([^\]]*)\]")
LIST_ENTRY = re.compile(r"^(?:([A-Za-z0-9_]+):|\s*-\s*\{?\s*name:\s*([A-Za-z0-9_]+))", re.M)


def known_names():
    names = set()
    for folder, _, files in os.walk("content"):
        for name in files:
            path = os.path.join(folder, name)
            if not name.endswith(".yaml"):
                continue
            with open(path, encoding="utf-8") as file:
                text = file.read()
            if name.endswith(".templates.yaml"):
                names.update(key or name for key, name in LIST_ENTRY.findall(text))
            elif not NOT_TEMPLATES.search(name):
                names.add(name[: -len(".yaml")])
                relative = os.path.relpath(path, "content")[: -len(".yaml")]
                for area in ("resources/", "bundled/"):
                    if area in relative:
                        names.add(relative.split(area, 1)[1])
            for rows in ROWS.findall(text):
                names.update(row.strip() for row in rows.split(","))
    return names


# "ui_..." anywhere, and the first literal of a call that takes a template's name.
SCREEN = re.compile(r'"(ui_[A-Za-z0-9_]+)"')
LOADER = re.compile(
    r"\b(?:LoadSceneAsyncAndShow|LoadSceneAndSetupAsync|LoadSceneAsync|DismissAsyncIfSceneLoaded|showIfBuilt|"
    r'refusesMissingScreen|openMenuScreen|switchTo|instantiate|findResource<Template>)(?:<[^>()]*>)?\(\s*"([^"]+)"'
)
COMMENT = re.compile(r"^\s*(//|\*|/\*)")


def main():
    names = known_names()
    errors = 0
    for folder, _, files in os.walk("src"):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as file:
                for number, line in enumerate(file, 1):
                    if COMMENT.match(line):
                        continue
                    found = set(SCREEN.findall(line)) | set(LOADER.findall(line))
                    for template in sorted(found - names):
                        print(f"{path}:{number}: error: no template is named '{template}'")
                        errors += 1
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
