#!/usr/bin/env bash
# Builds the release in the tree given: scripts/release.sh, from a clean state.
#   BuildRelease.sh TREE
set -euo pipefail
tree=$1
time_started=$(date +%s)
bash "$tree/scripts/release.sh"
echo "release built in $(( $(date +%s) - time_started )) s"
