# Walking: soft boots padding across the hall floor, six steps. 1.5 s.
set -eu
out=$1
for i in 1 2 3 4 5 6; do
  sox -n -r 44100 -c 1 step$i.wav synth 0.07 brownnoise lowpass 500 fade q 0.005 0.07 0.05 pad 0 0.18
done
sox step1.wav step2.wav step3.wav step4.wav step5.wav step6.wav "$out" highpass 60 fade q 0.005 -0 0.1
