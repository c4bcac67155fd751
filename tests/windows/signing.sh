#!/usr/bin/env bash
# The signing step with a throwaway code-signing certificate made here: the packages made
# again with it (cpack, as scripts/windows.sh makes them) carry Authenticode signatures that
# osslsigncode verifies against that certificate, on the installer, the MSI package and
# brelin.exe in the zip, and, once the signed installer has installed silently under Wine,
# on brelin.exe, the uninstaller and the quiet uninstall it put in place. A changed byte
# breaks a signature; the password never shows in what the packaging prints. The packages
# made without a certificate are unsigned.
#   signing.sh BUILD_FOLDER TEMPLATE_PREFIX WORK_FOLDER
set -u
build=$(readlink -f "$1") template=$2 work=$3
. "$(dirname "$0")/common.sh"
begin_test "$work"
command -v osslsigncode >/dev/null || fail "osslsigncode is not installed"

# Unsigned without a certificate.
for package in brelin-6.0-setup.exe brelin-6.0.msi; do
  osslsigncode verify -in "$build/$package" >/dev/null 2>&1 &&
    fail "$package is signed although no certificate was given"
done

password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
export password
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=Brelin test signer" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
  -keyout "$work/key.pem" -out "$work/cert.pem" >"$work/openssl.log" 2>&1 ||
  fail "openssl made no certificate: $(tail -n 5 "$work/openssl.log")"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.p12" \
  -passout env:password >>"$work/openssl.log" 2>&1 || fail "openssl made no PKCS#12 file"
rm -f "$work/key.pem"

BRELIN_SIGN_PKCS12=$work/signer.p12 BRELIN_SIGN_PASSWORD=$password \
  cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  fail "cpack with a certificate failed: $(tail -n 20 "$work/cpack.log")"
grep -qF "$password" "$work/cpack.log" && fail "the packaging printed the password"

# Verified against the throwaway certificate, signed by it.
verified() {
  local file=$1 out
  out=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$file" 2>&1) ||
    fail "$(basename "$file") is not signed or its signature does not verify: $(tail -n 5 <<<"$out")"
  grep -q "Brelin test signer" <<<"$out" || fail "$(basename "$file") is signed by another: $out"
}
verified "$work/packages/brelin-6.0-setup.exe"
verified "$work/packages/brelin-6.0.msi"
mkdir -p "$work/zip" && unzip -q "$work/packages/brelin-6.0-portable.zip" -d "$work/zip"
verified "$work/zip/brelin-6.0-portable/brelin.exe"
cp "$work/zip/brelin-6.0-portable/brelin.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
osslsigncode verify -CAfile "$work/cert.pem" -in "$work/changed.exe" >/dev/null 2>&1 &&
  fail "a changed brelin.exe still verifies"

fresh_prefix "$template"
unset DISPLAY
"$WINE" "$work/packages/brelin-6.0-setup.exe" /S '/D=C:\Signed\Brelin' >"$work/install.log" 2>&1 ||
  fail "the signed installer ended with status $?"
for file in brelin.exe Uninstall.exe QuietUninstall.exe; do
  verified "$WINEPREFIX/drive_c/Signed/Brelin/$file"
done
rm -f "$work/signer.p12"
passed=yes
echo "signing with a throwaway certificate: passed"
