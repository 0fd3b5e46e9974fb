# EmergencyAlarm: the station's alarm, a friendly two-tone call that rises and falls twice, each
# tone a soft pulse with a breath between. 2.4 s.
set -eu
out=$1
sox -n -r 44100 -c 1 lo.wav synth 0.5 sine 520/700 fade q 0.03 0.5 0.12 pad 0 0.1
sox -n -r 44100 -c 1 hi.wav synth 0.5 sine 700/520 fade q 0.03 0.5 0.12 pad 0 0.1
sox lo.wav hi.wav lo.wav hi.wav "$out" tremolo 7 60 lowpass 2400 highpass 180 fade q 0.04 2.4 0.3
