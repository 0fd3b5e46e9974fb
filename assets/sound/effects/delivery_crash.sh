# delivery_crash: the scooter bumps into something soft: a rubbery thud under a short rattle. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 thud.wav synth 0.4 sine 150:55 fade q 0.02 0.4 0.3
sox -n -r 44100 -c 1 rattle.wav synth 0.32 pinknoise band 1800 900 fade q 0.015 0.32 0.25
sox -m -v 1.0 thud.wav -v 0.35 rattle.wav "$out" fade q 0.02 0.5 0.2
