# paint_splash: a bucket of paint poured into a shape: a soft wet plop and a short bright splash. 0.45 s.
set -eu
out=$1
sox -n -r 44100 -c 1 plop.wav synth 0.12 sine 420-140 fade q 0.005 0.12 0.08 vol 0.8
sox -n -r 44100 -c 1 wet.wav synth 0.4 pinknoise band 1800 1400 fade q 0.01 0.4 0.3 vol 0.45
sox -n -r 44100 -c 1 drop.wav synth 0.05 sine 900/1350 fade q 0.005 0.05 0.04 pad 0.16 vol 0.35
sox -m plop.wav wet.wav drop.wav "$out" lowpass 6000 highpass 120 fade q 0.005 0.45 0.2
