#!/bin/bash
# Prints every include of src/ that points up, or sideways from one screen's folder into another's,
# and fails when there is one. A folder may include itself and the layers below it; a folder not
# named here holds screens.
cd "$(dirname "$0")/../src" || exit 2
declare -A below=(
    [store]=""
    [shell]="store"
    [standings]="shell store"
    [shared]="standings shell store"
    [estimates]="standings shell store"
    [seasontool]="estimates standings shell store"
)
lower="${!below[*]}"
screens=""
for dir in */; do
    dir=${dir%/}
    case " $lower screens ui app " in
    *" $dir "*) ;;
    *)
        screens+=" $dir"
        below[$dir]="shared estimates standings shell store"
        ;;
    esac
done
below[screens]="$screens ${below[shared]}"
below[ui]="app screens ${below[screens]}"
below[app]="ui ${below[ui]}"
found=0
for folder in "${!below[@]}"; do
    allowed="$folder ${below[$folder]}"
    while IFS= read -r hit; do
        target=${hit#*#include \"}
        target=${target%%/*}
        if [[ " $allowed " != *" $target "* ]]; then
            echo "$hit"
            found=1
        fi
    done < <(grep -rnE '^#include "[a-z]+/' "$folder")
done
exit $found
