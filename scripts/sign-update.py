#!/usr/bin/python3
"""Signs an update for the download server, with the publisher's Ed25519 key (PyNaCl, Debian's
python3-nacl).

  scripts/sign-update.py keygen KEYFILE
      Makes a new key pair: KEYFILE holds the secret key (readable by its owner only; keep it off the
      build machines) and KEYFILE.pub the public key. Prints the public key as the C++ constant that
      src/core/app/unitUpdateCheck.cpp carries.

  scripts/sign-update.py sign KEYFILE INSTALLER VERSION [--version-text NAME]
      INSTALLER is the file under the name it has on the server (painterStandard7.deb); VERSION its
      version as four digits (7010 is 7.0.1.0). Writes INSTALLER.sig and, beside it, the version text
      (painter7.txt unless NAME is given). Upload all three to the server's docs/ folder.

The signature covers the installer's name, the version and the installer's SHA-256, so neither an
installer of another edition nor an older signed one can be offered as this version.
"""
import argparse
import base64
import hashlib
import os
import re
import sys

import nacl.signing


def statement(name: str, version: str, digest: str) -> bytes:
    # The program builds the same text from what it downloaded (fUpdateStatement).
    return f"painter update\nfile {name}\nversion {version}\nsha256 {digest}\n".encode("utf-8")


def read_key(path: str) -> nacl.signing.SigningKey:
    with open(path, "rb") as f:
        seed = base64.b64decode(f.read().strip(), validate=True)
    if len(seed) != 32:
        sys.exit(f"{path}: not a key file of this tool")
    return nacl.signing.SigningKey(seed)


def keygen(args):
    if os.path.exists(args.keyfile):
        sys.exit(f"{args.keyfile} exists; a new key would orphan every program that trusts the old one")
    key = nacl.signing.SigningKey.generate()
    fd = os.open(args.keyfile, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(base64.b64encode(bytes(key)) + b"\n")
    public = bytes(key.verify_key)
    with open(args.keyfile + ".pub", "wb") as f:
        f.write(base64.b64encode(public) + b"\n")
    print("constexpr unsigned char kPublisherKey[32] = {")
    print("    " + ", ".join(f"0x{b:02x}" for b in public[:16]) + ",")
    print("    " + ", ".join(f"0x{b:02x}" for b in public[16:]) + ",")
    print("};")


def sign(args):
    if not re.fullmatch(r"[0-9]{4}", args.version):
        sys.exit("VERSION is four digits: major, minor, release, build (7010 is 7.0.1.0)")
    key = read_key(args.keyfile)
    sha = hashlib.sha256()
    with open(args.installer, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            sha.update(block)
    name = os.path.basename(args.installer)
    signed = key.sign(statement(name, args.version, sha.hexdigest()))
    with open(args.installer + ".sig", "wb") as f:
        f.write(base64.b64encode(signed.signature) + b"\n")
    version_text = os.path.join(os.path.dirname(os.path.abspath(args.installer)), args.version_text)
    with open(version_text, "wb") as f:
        f.write(args.version.encode("ascii"))  # no line break: the program reads exactly four digits
    print(f"{args.installer}.sig and {version_text} ({args.version}) written")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    p = commands.add_parser("keygen")
    p.add_argument("keyfile")
    p.set_defaults(run=keygen)
    p = commands.add_parser("sign")
    p.add_argument("keyfile")
    p.add_argument("installer")
    p.add_argument("version")
    p.add_argument("--version-text", default="painter7.txt")
    p.set_defaults(run=sign)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
