# tyre_inflate: the pump filling the flat tyre: three soft breaths of air, the tyre's note rising. 0.9 s.
set -eu
out=$1
sox -n -r 44100 -c 1 air.wav synth 0.9 pinknoise bandpass 1800 1200 tremolo 3.4 90
sox -n -r 44100 -c 1 tone.wav synth 0.9 sine 180/320 sine 360/640 vol 0.5
sox -m -v 0.7 air.wav -v 0.35 tone.wav "$out" lowpass 4000 highpass 100 fade q 0.06 0.9 0.2 fade h 0 -0 0.04
