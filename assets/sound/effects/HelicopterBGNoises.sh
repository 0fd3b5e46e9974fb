# HelicopterBGNoises: the air over the island: a soft breeze rising and falling, waves far below. 6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 wind.wav synth 6 pinknoise lowpass 700 highpass 120 tremolo 0.3 60
sox -n -r 44100 -c 1 sea.wav synth 6 brownnoise lowpass 400 tremolo 0.17 70
sox -m -v 0.6 wind.wav -v 0.7 sea.wav "$out" fade q 0.08 6 0.4
