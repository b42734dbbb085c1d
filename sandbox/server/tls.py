"""The test certificate of --https, made afresh at each start: an authority of its own, which a client is told to trust
(`certificate.pem` in the data folder), and a certificate that it signs for 127.0.0.1 alone, so that a client that
asks for the server by any other name refuses it."""

import ipaddress
import ssl
import tempfile
from datetime import datetime, timedelta, timezone
from pathlib import Path

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

AUTHORITY_FILE = "certificate.pem"
LIFETIME = timedelta(days=30)


def _certificate(subject, issuer, public_key, signer, authority, extensions=()):
    now = datetime.now(timezone.utc)
    builder = (
        x509.CertificateBuilder()
        .subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, subject)]))
        .issuer_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, issuer)]))
        .public_key(public_key)
        .serial_number(x509.random_serial_number())
        .not_valid_before(now - timedelta(minutes=5))
        .not_valid_after(now + LIFETIME)
        .add_extension(x509.BasicConstraints(ca=authority, path_length=0 if authority else None), critical=True)
    )
    for extension in extensions:
        builder = builder.add_extension(extension, critical=False)
    return builder.sign(signer, hashes.SHA256())


def _pem(certificate):
    return certificate.public_bytes(serialization.Encoding.PEM)


def server_context(folder, host):
    """Writes the authority to trust into the folder, and gives the context that serves with its certificate."""
    authority_key = ec.generate_private_key(ec.SECP256R1())
    authority = _certificate(
        "Sandbox test authority", "Sandbox test authority", authority_key.public_key(), authority_key, True
    )
    key = ec.generate_private_key(ec.SECP256R1())
    names = x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address(host))])
    usage = x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH])
    leaf = _certificate(host, "Sandbox test authority", key.public_key(), authority_key, False, (names, usage))

    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    trusted = folder / AUTHORITY_FILE
    written = trusted.with_suffix(".new")
    written.write_bytes(_pem(authority))
    written.replace(trusted)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    # ssl reads a key only from a file: it passes through one that only its owner may read, gone once it is read.
    with tempfile.NamedTemporaryFile(dir=folder, suffix=".pem") as chain:
        chain.write(
            _pem(leaf)
            + key.private_bytes(
                serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()
            )
        )
        chain.flush()
        context.load_cert_chain(chain.name)
    return context
