#!/usr/bin/env bash
# The screenshots the AppStream description lists are the ones the screenshot scripts take,
# all of them at 1024 x 768; and the scripts can still be written (the bot plays those levels).
#   check_metainfo.sh SCRIPT_TOOL DATA_ROOT PICROSS_LEVEL FILL_LEVEL METAINFO
set -euo pipefail
tool=$1 data_root=$2 picross=$3 fill=$4 metainfo=$5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$tool" "$data_root" "$dir" "$picross" "$fill"
taken=$(grep -h '^screenshot ' "$dir"/*.script | sed 's#.*/##' | sort)
listed=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed -e 's#</image>##' -e 's#.*/##' | sort)
if [ -z "$taken" ] || [ "$taken" != "$listed" ]; then
  echo "the scripts take:" $taken
  echo "the metainfo lists:" $listed
  exit 1
fi
sizes=$(grep -o '<image[^>]*>' "$metainfo" | grep -vc 'width="1024" height="768"' || true)
[ "$sizes" -eq 0 ] || { echo "$sizes image(s) of the metainfo are not said to be 1024 x 768"; exit 1; }
echo "the metainfo lists the screenshots taken:" $taken
