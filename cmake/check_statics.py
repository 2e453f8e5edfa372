#!/usr/bin/env python3
"""check_statics.py [ROOT]

Fails when a variable of static storage in src/ is neither thread_local nor constant. Two games run in one process,
each on a thread of its own, so what one game keeps in a static must be its own. A static that is meant to be shared
by every game (a registry filled as the program loads, a vendor SDK's state, a lock) says so with a comment that
contains "process-wide", on its line or in the lines right above it. Errors name the file and line.

The sources are formatted, so a declaration at column 0 lies at namespace scope; one that says `static` lies anywhere.
A name followed by parentheses declares a function when they hold parameters, and a variable when they hold a value:
a literal, an expression, a call or a lone name in lower case. An all-capitals word is taken for a macro only when
parentheses or nothing follow it."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
os.chdir(root)

MARK = "process-wide"
STATIC = re.compile(r"\bstatic\b")
NOT_A_VARIABLE = re.compile(
    r"^(?:namespace|class|struct|union|enum|template|using|typedef|extern|friend|return|public|private|protected|"
    r"case|default|if|else|for|while|do|switch|goto|throw|co_return|co_await|concept|[A-Z_][A-Z0-9_]*\s*(?:\(|$))")
# What only a value holds, never a parameter: a literal (strings are blanked to ""), an operator or a braced temporary.
VALUE = re.compile(r'^[-+!~&\d"\'{]|^(?:true|false|nullptr|this)$|\w\.\w|->|\s-\s|[+/%?{|^]')
# A lone name in lower case is a variable or a constant (`seed`, `kValue`) unless it is a built-in type, and a name
# called with its arguments is a value; a parameter names a type, which is capitalised, qualified or built in.
BUILT_IN = (r"(?:void|bool|char|wchar_t|char8_t|char16_t|char32_t|short|int|long|signed|unsigned|float|double|auto|"
            r"decltype|\w+_t)")
NAME_OR_CALL = re.compile(rf"^(?!{BUILT_IN}\b)(?:[a-z]\w*$|(?:\w+::)*\w+\((?!\s*[*&^]).*\)$)")
CONSTANT = re.compile(r"\b(?:constexpr|consteval)\b")
RAW_STRING = re.compile(r'R"([^(\s]*)\(')


def declaration_head(lines, index, start):
    """The text from `start` on line `index` up to the first of `;`, `{` or `=` (that is no `==`), over three lines at
    most; None when none ends it. A `{` inside parentheses is a braced temporary in a value, not a body."""
    text = lines[index][start:]
    for extra in range(1, 4):
        depth = 0
        for match in re.finditer(r"[;{()]|=(?!=)", text):
            char = match.group()
            if char == "(":
                depth += 1
            elif char == ")":
                depth = max(0, depth - 1)
            elif char != "{" or depth == 0:
                return text[: match.start()]
        if index + extra >= len(lines):
            break
        text += " " + lines[index + extra].strip()
    return None


def without_template_arguments(head):
    for _ in range(4):
        head = re.sub(r"<[^<>]*>", "<>", head)
    return head


def is_constant(head):
    head = without_template_arguments(head)
    if CONSTANT.search(head):
        return True
    # `const T* name` is a pointer that may change; `T* const name`, `const T& name` and `const T name` may not.
    const = [m.end() for m in re.finditer(r"\bconst\b", head)]
    return bool(const) and "*" not in head[const[-1] :]


def holds_a_value(rest):
    """Whether the parenthesised list that `rest` opens (after its `(`) gives a value rather than parameters."""
    depth, arguments, current = 1, [], ""
    for char in without_template_arguments(rest).replace("...", " "):
        if char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
            if depth == 0:
                break
        if char == "," and depth == 1:
            arguments.append(current)
            current = ""
        else:
            current += char
    arguments.append(current)
    arguments = [argument.strip() for argument in arguments if argument.strip()]
    return any(VALUE.search(argument) or NAME_OR_CALL.match(argument) for argument in arguments)


def names_a_variable(head):
    head = re.sub(r"\[\[[^\]]*\]\]", "", head).strip()
    if re.search(r"\boperator\b", head) or not head:
        return False
    if "(" in head:
        # A function, or a function's pointer, holds no game's state by itself; a name given its value in
        # parentheses is a variable.
        named = re.match(r"([^()]*\w)\s*\(", head)
        if not named or not holds_a_value(head[named.end() :]):
            return False
        head = named.group(1)
    # A type and a name at least; template arguments may hold spaces.
    flat = without_template_arguments(head)
    return len(flat.replace("*", " * ").replace("&", " & ").split()) >= 2 and not flat.rstrip().endswith(">")


def code_lines(path):
    """The file's lines with comments and string contents blanked, and each line's own comments."""
    with open(path, encoding="utf-8") as file:
        original = file.read().split("\n")
    code, comments = [], []
    in_comment = False
    raw_end = None
    for line in original:
        out, comment, i = [], [], 0
        if raw_end is not None:
            end = line.find(raw_end)
            if end < 0:
                code.append("")
                comments.append("")
                continue
            i = end + len(raw_end)
            out.append(" " * i)
            raw_end = None
        while i < len(line):
            if in_comment:
                end = line.find("*/", i)
                comment.append(line[i : end if end >= 0 else len(line)])
                if end < 0:
                    i = len(line)
                    break
                in_comment = False
                i = end + 2
                continue
            if line.startswith("//", i):
                comment.append(line[i:])
                break
            if line.startswith("/*", i):
                in_comment = True
                i += 2
                continue
            raw = RAW_STRING.match(line, i)
            if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                terminator = ")" + raw.group(1) + '"'
                end = line.find(terminator, raw.end())
                if end < 0:
                    raw_end = terminator
                    i = len(line)
                    break
                out.append('""')
                i = end + len(terminator)
                continue
            if line[i] in "\"'":
                quote, j = line[i], i + 1
                while j < len(line) and line[j] != quote:
                    j += 2 if line[j] == "\\" else 1
                out.append(quote * 2)
                i = j + 1
                continue
            out.append(line[i])
            i += 1
        code.append("".join(out).rstrip())
        comments.append(" ".join(comment))
    return code, comments


def marked(code, comments, index):
    """The mark on the line, or in the comments of the lines right above it, up to a blank line: one comment may
    speak for a few declarations in a row."""
    for above in range(index, max(-1, index - 6), -1):
        if MARK in comments[above].lower():
            return True
        if above < index and not code[above].strip() and not comments[above].strip():
            return False
    return False


def check(path):
    code, comments = code_lines(path)
    faults = []
    in_macro = False
    for index, line in enumerate(code):
        continued = in_macro
        in_macro = line.endswith("\\")
        if continued or line.lstrip().startswith("#") or not line.strip():
            continue
        match = STATIC.search(line)
        if match:
            start = match.end()
        elif line[0].isspace() or line.startswith("}"):
            continue
        else:
            start = 0
        head = declaration_head(code, index, start)
        if head is None:
            continue
        words = head.strip()
        if NOT_A_VARIABLE.match(words) or "thread_local" in words or words.startswith("::"):
            continue
        if is_constant(head) or not names_a_variable(head):
            continue
        if marked(code, comments, index):
            continue
        faults.append(f"{path}:{index + 1}: error: a static that is not thread_local holds one game's state for every "
                      f"game: make it thread_local, or say why it is {MARK} in a comment")
    return faults


def main():
    faults = []
    for folder, _, files in sorted(os.walk("src")):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                faults += check(os.path.join(folder, name))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
