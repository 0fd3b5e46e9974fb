# artschool_dab: a sponge pressed on the page and lifted: a soft damp pat with a little suck. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 pat.wav synth 0.12 brownnoise lowpass 800 fade q 0.005 0.12 0.09
sox -n -r 44100 -c 1 lift.wav synth 0.16 sine 260/420 fade q 0.02 0.16 0.12 pad 0.14 vol 0.35
sox -m -v 0.9 pat.wav -v 0.6 lift.wav "$out"
