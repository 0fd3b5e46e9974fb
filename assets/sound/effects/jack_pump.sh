# jack_pump: one push on the jack's handle: a soft "chunk" and a little puff of air. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 chunk.wav synth 0.12 sine 150/80 fade q 0.006 0.12 0.09
sox -n -r 44100 -c 1 puff.wav synth 0.22 pinknoise bandpass 1400 900 fade q 0.04 0.22 0.16 pad 0.08
sox -m -v 0.9 chunk.wav -v 0.35 puff.wav "$out" lowpass 3500 highpass 50 fade q 0.006 0.35 0.05 fade h 0 -0 0.04
