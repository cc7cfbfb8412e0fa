#!/bin/sh
# Builds and runs one of the clients in other languages, as the README's
# lines for it do:
#
#   sh run-client.sh <clients folder> <client> <script> <work folder>
#
# copies the clients' folder to the work folder, afresh, and runs the
# client's script (<client>/<script>) in the copy of <client>, each line in
# turn: the lines but the last build, their output on standard error with
# each command before it; the last runs the program, whose output alone is
# on standard output.
set -e
clients=$1 client=$2 script=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cp -R "$clients/." "$work/"
cd "$work/$client"
sed '$d' "$script" | sh -e -x >&2
tail -n 1 "$script" | sh -e
