#!/usr/bin/env bash
# Starts a season afresh in the build tree: puts the shipped season (season/) back next to the
# program, after asking. The files it replaces are kept in a dated folder beside them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GOLAZIUM_BUILD_DIR:-$root/build}"
season="$root/season"

if [ ! -d "$build" ]; then
  echo "Le dossier $build n'existe pas : lancez d'abord ./scripts/run.sh." >&2
  exit 1
fi
# QLockFile keeps the pid of the running copy on its first line.
lock="$build/.golazium.lock"
if [ -f "$lock" ]; then
  pid=$(head -n 1 "$lock" | tr -dc '0-9')
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    echo "GOLAZIUM tourne sur cette saison (processus $pid) : quittez-le d'abord. Rien n'a été changé." >&2
    exit 1
  fi
fi

backup="$build/saison-remplacee-$(date +%Y-%m-%d-%Hh%Mm%S)"
echo "La saison livrée ($season) va remplacer celle de $build :"
echo "les journées saisies, le classement et les réglages repartent de zéro."
echo "Les fichiers remplacés seront gardés dans $backup."
answer=""
read -r -p "Remettre la saison livrée ? [o/N] " answer || true
case "$answer" in
o | O | oui | Oui | OUI | y | Y | yes) ;;
*)
  echo "Rien n'a été changé."
  exit 0
  ;;
esac

mkdir -p "$backup"
shopt -s nullglob
# The shipped files, and those the program writes on its own (run marker, hand-overs, temporaries,
# a change left half made).
for f in "$season"/* "$build/SESSION" "$build/REPORTE" "$build/MODIFREP" "$build"/*.golazium-tmp "$build"/*.golazium-made "$build/.golazium-change"; do
  name=$(basename "$f")
  if [ -f "$build/$name" ]; then
    mv "$build/$name" "$backup/"
  fi
done
cp "$season"/* "$build/"
echo "La saison livrée est remise dans $build ; l'ancienne est gardée dans $backup."
