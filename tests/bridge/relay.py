"""usage: relay.py FOLDER

An SMTP relay on a free loopback port, which it writes to the file "port". It wants STARTTLS, with FOLDER's cert.pem and key.pem, and the
password "open sesame". Into FOLDER it writes "login" at any attempt to log in, and a message's subject, body and
attachments as Python's own parser reads them. It ends with its standard input.
"""
import asyncio
import email.policy
import logging
import ssl
import sys
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

folder = Path(sys.argv[1])


def authenticate(server, session, envelope, mechanism, login):
    (folder / "login").write_bytes(login.login)
    return AuthResult(success=login.password == b"open sesame", handled=False)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (folder / "envelope").write_text(" ".join([envelope.mail_from, *envelope.rcpt_tos]))
        (folder / "subject").write_bytes(message["Subject"].encode())
        (folder / "body").write_bytes(message.get_body().get_content().encode())
        for attachment in message.iter_attachments():
            (folder / Path(attachment.get_filename()).name).write_bytes(attachment.get_content())
        return "250 OK"


async def main():
    logging.disable()
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(folder / "cert.pem", folder / "key.pem")
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Handler(), hostname="localhost", tls_context=tls, require_starttls=True, auth_required=True,
                     authenticator=authenticate),
        "127.0.0.1", 0)
    (folder / "port.part").write_text(str(server.sockets[0].getsockname()[1]))
    (folder / "port.part").rename(folder / "port")
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
