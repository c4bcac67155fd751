#!/usr/bin/env bash
# Signs Windows executables and MSI packages in place with osslsigncode (Authenticode,
# SHA-256), when a code-signing certificate is given; without one, leaves them as they
# are. The certificate is named by the environment, never kept in the sources:
#   BRELIN_SIGN_PKCS12          a PKCS#12 file (.p12, .pfx) holding the certificate and its key
#   or, for a key on a token or smart card:
#   BRELIN_SIGN_PKCS11_MODULE   the token's PKCS#11 module
#   BRELIN_SIGN_KEY             the key's PKCS#11 URI (pkcs11:...)
#   BRELIN_SIGN_CERTS           the certificate and its chain, a file (PEM or DER)
#   BRELIN_SIGN_PASSWORD        the file's password or the token's PIN (optional); handed to
#                               osslsigncode through a pipe, never on a command line
#   BRELIN_SIGN_TIMESTAMP       an RFC 3161 time-stamping server's URL (optional)
#   windows-sign.sh FILE...     (with --configured: exits 0 if a certificate is given)
set -euo pipefail
configured() {
  [ -n "${BRELIN_SIGN_PKCS12:-}" ] ||
    { [ -n "${BRELIN_SIGN_PKCS11_MODULE:-}" ] && [ -n "${BRELIN_SIGN_KEY:-}" ]; }
}
if [ "${1:-}" = --configured ]; then
  configured
  exit
fi
configured || exit 0

how=()
if [ -n "${BRELIN_SIGN_PKCS12:-}" ]; then
  [ -f "$BRELIN_SIGN_PKCS12" ] || {
    echo "windows-sign: BRELIN_SIGN_PKCS12 names no file" >&2
    exit 1
  }
  how=(-pkcs12 "$BRELIN_SIGN_PKCS12")
else
  [ -n "${BRELIN_SIGN_CERTS:-}" ] || {
    echo "windows-sign: a token's key needs its certificate in BRELIN_SIGN_CERTS" >&2
    exit 1
  }
  how=(-pkcs11module "$BRELIN_SIGN_PKCS11_MODULE" -key "$BRELIN_SIGN_KEY" -certs "$BRELIN_SIGN_CERTS")
fi
[ -z "${BRELIN_SIGN_TIMESTAMP:-}" ] || how+=(-ts "$BRELIN_SIGN_TIMESTAMP")

for file in "$@"; do
  signed=$file.signing
  rm -f "$signed"
  if [ -n "${BRELIN_SIGN_PASSWORD:-}" ]; then
    osslsigncode sign "${how[@]}" -readpass <(printf '%s' "$BRELIN_SIGN_PASSWORD") \
      -h sha256 -n "Brelin" -in "$file" -out "$signed" >/dev/null
  else
    osslsigncode sign "${how[@]}" -h sha256 -n "Brelin" -in "$file" -out "$signed" >/dev/null
  fi
  mv -f "$signed" "$file"
  echo "windows-sign: signed $(basename "$file")"
done
