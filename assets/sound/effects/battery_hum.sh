# battery_hum: the battery filling with electricity: a warm hum that swells with a rising shimmer,
# then settles. 2.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 hum.wav synth 2.0 sine 110 sine 220 vol 0.5 tremolo 4 30
sox -n -r 44100 -c 1 over.wav synth 2.0 sine 330 vol 0.25 tremolo 6 40
sox -n -r 44100 -c 1 rise.wav synth 2.0 sine 440/880 vol 0.2
sox -m hum.wav over.wav rise.wav "$out" lowpass 2500 highpass 60 fade q 0.35 2.0 0.7 fade h 0 -0 0.04
