"""Reading the wire logs that tidelark-drive --wire-log writes: one JSON frame a line."""
import base64
import gzip
import json


def payload_of(message):
    """The envelope's payload as an object, unpacked when it was sent packed; None when it is not one."""
    payload = message.get("payload")
    if message.get("format") in ("BASE64_GZIP", 1) and isinstance(payload, str):
        payload = json.loads(gzip.decompress(base64.b64decode(payload)))
    return payload if isinstance(payload, dict) else None


def frames(path):
    """The log's frames that carry a message."""
    with open(path) as log:
        for line in log:
            try:
                frame = json.loads(line)
            except ValueError:
                continue  # the last line of a killed run may be cut short
            if isinstance(frame.get("message"), dict):
                yield frame
