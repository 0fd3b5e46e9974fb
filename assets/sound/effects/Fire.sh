# Fire: one burning window, played round and round, quietly, while it burns. 2.0 s.
# A soft roar with small crackles on top.
set -eu
out=$1
sox -n -r 44100 -c 1 roar.wav synth 2.0 pinknoise lowpass 700 tremolo 1 40
sox -n -r 44100 -c 1 crackle.wav synth 2.0 whitenoise highpass 3000 tremolo 23 95 tremolo 7 85 vol 0.3
sox -m roar.wav crackle.wav "$out" highpass 50 fade h 0.05 2.0 0.05
