#!/usr/bin/env python3
"""server_corpus.py FOLDER WIRE_LOG...   seeds the server's fuzz corpus with what the game itself sent.

For each kind of message that the client sent in an envelope (a command by its type, or a topic's request), writes
FOLDER/KIND.txt: the first one seen, as the one line that tests/fuzz/server_messages.cpp sends as a payload. Wire logs
come from tidelark-drive --wire-log.
"""
import json
import os
import sys

from wire_log import frames, payload_of


def kind_of(payload):
    if payload.get("type") == "ClientCommandRequest":
        return (payload.get("command") or {}).get("type")
    return payload.get("type")


def main():
    folder, logs = sys.argv[1], sys.argv[2:]
    found = {}
    for path in logs:
        for frame in frames(path):
            message = frame["message"]
            if frame.get("from") != "client" or message.get("type") != "EncapsulatedMessage":
                continue
            payload = payload_of(message)
            kind = payload and kind_of(payload)
            if kind and kind.isidentifier():
                found.setdefault(kind, payload)
    os.makedirs(folder, exist_ok=True)
    for kind, payload in sorted(found.items()):
        with open(os.path.join(folder, kind + ".txt"), "w") as out:
            out.write(json.dumps(payload, separators=(",", ":"), ensure_ascii=False) + "\n")
    print(f"{len(found)} kinds: {' '.join(sorted(found))}")


if __name__ == "__main__":
    main()
