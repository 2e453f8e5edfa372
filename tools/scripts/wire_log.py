"""Reading the wire logs that tidelark-drive --wire-log writes: one JSON frame a line."""
import base64
import gzip
import json
import os


def payload_of(message):
    """The envelope's payload as an object, unpacked when it was sent packed; None when it is not one."""
    payload = message.get("payload")
    if message.get("format") in ("BASE64_GZIP", 1) and isinstance(payload, str):
        payload = json.loads(gzip.decompress(base64.b64decode(payload)))
    return payload if isinstance(payload, dict) else None


def frames(path):
    """The log's frames that carry a message. Only the last line may be cut short, by a killed run: a line elsewhere
    that is not a frame would drop out of every check, so it is an error."""
    with open(path) as log:
        lines = log.readlines()
    for number, line in enumerate(lines, 1):
        try:
            frame = json.loads(line)
        except ValueError:
            if number == len(lines):
                continue
            raise ValueError(f"{path}:{number}: not a frame: {line[:80]!r}")
        if isinstance(frame.get("message"), dict):
            yield frame


def envelopes(paths, sender):
    """The messages in envelopes that `sender` ("client" or "server") sent, with their payloads unpacked."""
    for path in paths:
        for frame in frames(path):
            message = frame["message"]
            if frame.get("from") != sender or message.get("type") != "EncapsulatedMessage":
                continue
            payload = payload_of(message)
            if payload:
                yield message, payload


def write_corpus(folder, found):
    """One file a kind, FOLDER/KIND.txt, holding its entry as one line of JSON."""
    os.makedirs(folder, exist_ok=True)
    for kind, entry in sorted(found.items()):
        with open(os.path.join(folder, kind + ".txt"), "w") as out:
            out.write(json.dumps(entry, separators=(",", ":"), ensure_ascii=False) + "\n")
    print(f"{len(found)} kinds: {' '.join(sorted(found))}")
