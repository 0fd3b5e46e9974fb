# sticker_pat: a sticker patted flat onto the tyre with a fingertip: a soft, muffled pat. 0.2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 pat.wav synth 0.12 brownnoise lowpass 900 fade q 0.006 0.12 0.1
sox -n -r 44100 -c 1 body.wav synth 0.12 sine 210/130 fade q 0.006 0.12 0.1
sox -m -v 0.8 pat.wav -v 0.6 body.wav "$out" highpass 80 pad 0 0.08 fade q 0.006 0.2 0.1 fade h 0 -0 0.04
