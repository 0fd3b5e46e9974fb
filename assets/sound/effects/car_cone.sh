# car_cone: a cone bumped away, a hollow plastic bonk. 0.3 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.3 sine 420/260 fade q 0.005 0.3 0.25
sox -n -r 44100 -c 1 b.wav synth 0.05 pinknoise fade q 0.003 0.05 0.04 vol 0.4
sox -m a.wav b.wav "$out" lowpass 2500 highpass 100
