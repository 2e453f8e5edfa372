#!/usr/bin/env python3
"""server_corpus.py FOLDER WIRE_LOG...   seeds the server's fuzz corpus with what the game itself sent.

For each kind of message that the client sent in an envelope (a command by its type, or a topic's request), writes
FOLDER/KIND.txt: the first one seen, as the one line that tests/fuzz/server_messages.cpp sends as a payload. Wire logs
come from tidelark-drive --wire-log.
"""
import sys

from wire_log import envelopes, write_corpus


def kind_of(payload):
    if payload.get("type") == "ClientCommandRequest":
        return (payload.get("command") or {}).get("type")
    return payload.get("type")


def main():
    folder, logs = sys.argv[1], sys.argv[2:]
    found = {}
    for _, payload in envelopes(logs, "client"):
        kind = kind_of(payload)
        if kind and kind.isidentifier():
            found.setdefault(kind, payload)
    write_corpus(folder, found)


if __name__ == "__main__":
    main()
