#!/usr/bin/env python3
"""server_corpus.py FOLDER WIRE_LOG...   seeds the server's fuzz corpus with what the game itself sent.

For each kind of message that the client sent in an envelope (a command by its type, a duel's action by its own, or a topic's request), writes
FOLDER/KIND.txt: the first one seen, as the one line that tests/fuzz/server_messages.cpp sends as a payload. Wire logs
come from tidelark-drive --wire-log.
"""
import sys

from wire_log import envelopes, write_corpus


def kind_of(payload):
    if payload.get("type") == "ClientCommandRequest":
        command = payload.get("command") or {}
        # A duel's actions share one command, and each reaches other code on the server.
        if command.get("type") == "ProcessUserMatchActionCommand":
            return ((command.get("params") or {}).get("action") or {}).get("type")
        return command.get("type")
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
