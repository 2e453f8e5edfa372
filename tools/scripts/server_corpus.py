#!/usr/bin/env python3
"""server_corpus.py FOLDER WIRE_LOG...   seeds the server's fuzz corpus with what the game itself sent.

For each kind of message that the client sent in an envelope (a command by its type, or a topic's request), writes
FOLDER/KIND.txt: the first one seen, as the one line that tests/fuzz/server_messages.cpp sends as a payload. Wire logs
come from tidelark-drive --wire-log.
"""
import base64
import gzip
import json
import os
import sys


def payload_of(message):
    payload = message.get("payload")
    if message.get("format") in ("BASE64_GZIP", 1) and isinstance(payload, str):
        payload = json.loads(gzip.decompress(base64.b64decode(payload)))
    return payload if isinstance(payload, dict) else None


def kind_of(payload):
    if payload.get("type") == "ClientCommandRequest":
        return (payload.get("command") or {}).get("type")
    return payload.get("type")


def main():
    folder, logs = sys.argv[1], sys.argv[2:]
    found = {}
    for path in logs:
        with open(path) as log:
            for line in log:
                try:
                    frame = json.loads(line)
                except ValueError:
                    continue  # the last line of a killed run may be cut short
                message = frame.get("message")
                if frame.get("from") != "client" or not isinstance(message, dict):
                    continue
                if message.get("type") != "EncapsulatedMessage":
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
