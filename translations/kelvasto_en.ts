<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>explanation::block_diagram</name>
    <message>
        <source>入力: 入力電圧 %1 がサンプル＆ホールドに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サンプル＆ホールド: 変換のあいだ入力を %1 に保ち、比較器へ送ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC: 試行コード %1 をしきい値 %2 (%3) に変えて比較器へ送ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC: 試行コード %1 をしきい値に変えて比較器へ送ります。しきい値はあなたが求めてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較器: 入力 %1 ≥ しきい値 %2 の判定は %3 です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較レジスタと制御ロジック: ステップ %1 でビット %2 を試し (試行コード %3)、判定 %4 を書いて %5 になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較器: 入力 %1 としきい値を比べます。判定はあなたの答えのあとに表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較レジスタと制御ロジック: ステップ %1 でビット %2 を 1 にして試しています (試行コード %3)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力: 入力電圧 %1 が差分ノードに入ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>差分ノード: 入力 %1 に帰還 %2 を足した %3 を積分器へ送ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器: 前の値 %1 に %2 を足します。更新後の値はあなたの答えのあとに表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較器: 積分器の値が 0 以上なら 1、負なら 0 を出します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ビット: サイクル %1 の出力ビットはあなたの答えのあとに表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ビット DAC: 出力ビットを次のサイクルの帰還 (1 なら -1、0 なら 0) に変えて差分ノードへ戻します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器: 前の値 %1 に %2 を足し、単精度に丸めて %3 になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較器: 積分器の値 %1 が 0 以上なら 1、負なら 0 を出します。出すのは %2 です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ビット: サイクル %1 の出力ビットは %2 です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ビット DAC: 出力ビット %1 を次のサイクルの帰還 %2 に変えて差分ノードへ戻します。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::charts</name>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較: しきい値の階段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電圧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ: 積分器と出力ビット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較型の変換特性 (入力のまわり)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力 × 2^N (LSB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値: %3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値: %3。最終コード %4 (%5) の区間 [%6, %7)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型の図。まだサイクルはありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型の図。入力 %1。%2 サイクルで積分器は %3 から %4 の間を動き、出力ビットの 1 は %5 個、平均 %6 は入力との差 %7。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を入力 × 2^N (LSB) に対して示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を入力 × 2^N (LSB) に対して示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。現在の入力 %4 はコード %5 (%6)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最後のステップの拡大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量子化誤差 (推定値 − 入力)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>誤差 (LSB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::lesson</name>
    <message>
        <source>ステップ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ %1/%2: 試行コード %3、入力 %5 ≥ しきい値 %4？ ビット%6 は 1 と 0 のどちらですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ %1/%2: 試行コード %3、入力 %5 ≥ しきい値 %4？ はい → ビット%6 は 1 に確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ %1/%2: 試行コード %3、入力 %5 ≥ しきい値 %4？ いいえ → ビット%6 は 0 に確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 (逐次比較コードの最後のビット) を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 (逐次比較コードの最後のビット) を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 (逐次比較コードの最後のビット) を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1/%2: 積分器 %3 + 入力 %4 + 帰還 %5 を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○ 正解 (あなたの答え: %1、正解: %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 不正解 (あなたの答え: %1、正解: %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初のビットを予想して、「1」か「0」のボタン (キー 1、0) で答えてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「次へ」(キー →) で最初の比較を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1問中%2問正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了: %1 段階をすべて見ました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation type="unfinished">%1  %2 {1、%2?}</translation>
    </message>
    <message>
        <source>終了: %1。全問正解です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了: %1。間違えた問題: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力電圧を数として読める形 (例: 0.3) で入れると、レッスンがステップ 1 から始まります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::resolution</name>
    <message>
        <source>逐次比較型の誤差は 1 ステップごとに半分 (2^-k) になり、%1 ステップで 2^-%1 以下になります。ΔΣ型の平均の誤差は 1/m でしか減らないので、%1 ビットに並ぶには平均するだけで約 %2 サイクルかかります。この入力の誤差は %1 ステップ後 %3、%4 サイクル後 %5 です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の誤差の最大は 1/m の %2 倍以下です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の誤差の最大は 1/m の %2 倍以下です。1/m を超えるのは逐次比較のコードが 1 で終わる入力で、サイクル 1 がその残った 1 を積分器に足すためです。帰還 0 から始まる入力はどれも 1/m 以下です。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::results</name>
    <message>
        <source>最終コード (A-D変換値): %1 = %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビットストリーム: %1 (1 の数 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リセット (最初の帰還 0) から始めた場合のビットストリーム: %1 (1 の数 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較型は %1 ステップで 1/%2 の刻みまで、ΔΣ型は %3 サイクルで 1/%3 の刻みまで入力に近づきます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::sections</name>
    <message>
        <source>A-D変換器は、入力電圧 (フルスケール 1) をディジタルのコードに変えます。入れた数は、まず計算機の単精度の浮動小数点数に丸められます。以下の計算はすべてこの丸めた値で行います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較型は、上の桁から 1 ビットずつコードを決めます。各ステップでそのビットを 1 にした試行コードをD-A変換してしきい値を作り、入力 ≥ しきい値 なら 1 に、そうでなければ 0 に確定します。N ステップで N ビットのコードが決まります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型は、サイクルごとに、入力から帰還 (前の出力ビットが 1 なら 1、0 なら 0) を引いた値を積分器に足していきます。積分器の値が 0 以上なら出力ビットは 1 です。出力の 1 の割合 (1 の数÷サイクル数) が入力電圧の推定値になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 つの方式の推定値を並べ、入力との差 (量子化誤差) を比べます。逐次比較型はステップを 1 つ増やすと刻みが半分になり、ΔΣ型はサイクルを増やすほど刻みが細かくなります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メインウィンドウの最後の「Step」の行は、最後の判定の前の試行コード %1 です。最終コードは最後の判定のあとの %2 なので、最後のビットが 0 に確定したときは両者が違って見えます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル 1 の帰還は、逐次比較のコード %1 の最下位ビット %2 がレジスタに残ったものです。実際の変調器はリセット (帰還 0) から始まります。「リセットからのストリームも表示」で両方を比べられます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::tables</name>
    <message>
        <source>はい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [%2, %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1〜%2 [%3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (逐次比較のコード %2 の最下位ビット %3 が残ったもの)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試行コード (2進)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試行コード (10進)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>しきい値 (10進)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>しきい値 (分数)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力 ≥ しきい値？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残りの候補コード [範囲)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 に確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 に確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帰還</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新前)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新後)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation type="unfinished">Output bit</translation>
    </message>
    <message>
        <source>1 の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 の割合 (1 の数÷サイクル数)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>誤差 (1 の割合 − 入力)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推定値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量子化誤差 (推定値 − 入力)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較型 (コード/2^N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型 (1 の数÷サイクル数)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explanation::worksheet</name>
    <message>
        <source>しきい値 = 試行コード / 2^N (N はビット数)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力 ≥ しきい値 なら試行ビットは 1 に確定、そうでなければ 0 に確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新後) = 積分器の値 (更新前) + 入力 + 帰還</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帰還は前のサイクルの出力ビットが 1 なら -1、0 なら 0。サイクル 1 の帰還は逐次比較のコードの最下位ビット (0 か +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新後) ≥ 0 なら出力ビットは 1、そうでなければ 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器は小数第 4 位まで書く (第 5 位以下を四捨五入)。0 に丸まっても符号は残す: +0.0000 なら出力ビットは 1、-0.0000 なら 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帰還</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新前) 小数 4 桁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新後) 小数 4 桁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation type="unfinished">Output bit</translation>
    </message>
    <message>
        <source>1 の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積分器の値 (更新後) の単精度の正確な値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学籍番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>氏名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較の最終コード (2進)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型のビットストリーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次比較型の推定 (コード/2^N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔΣ型の推定 (1 の数/サイクル)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>handout::block_diagram</name>
    <message>
        <source>ブロック図の値</source>
        <translation>Value in the diagram</translation>
    </message>
    <message>
        <source>正確な値</source>
        <translation>Exact value</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>保持した入力</source>
        <translation>Held input</translation>
    </message>
    <message>
        <source>しきい値 (DAC の出力)</source>
        <translation>Threshold (DAC output)</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>試行コード</source>
        <translation>Trial code</translation>
    </message>
    <message>
        <source>判定後のレジスタ</source>
        <translation>Register after the decision</translation>
    </message>
    <message>
        <source>このサイクルの帰還 v</source>
        <translation>Feedback v of this cycle</translation>
    </message>
    <message>
        <source>入力 + 帰還</source>
        <translation>Input + feedback</translation>
    </message>
    <message>
        <source>積分器 (前)</source>
        <translation>Integrator (before)</translation>
    </message>
    <message>
        <source>積分器 (後)</source>
        <translation>Integrator (after)</translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation>Output bit</translation>
    </message>
    <message>
        <source>次の帰還</source>
        <translation>Next feedback</translation>
    </message>
    <message>
        <source>ブロック図: 逐次比較型、最後のステップ</source>
        <translation>Block diagram: successive approximation, last step</translation>
    </message>
    <message>
        <source>ブロック図: ΔΣ型、最後のサイクル</source>
        <translation>Block diagram: delta-sigma, last cycle</translation>
    </message>
</context>
<context>
    <name>handout::handout</name>
    <message>
        <source>比較</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Kelvasto 配布資料</source>
        <translation>Kelvasto handout</translation>
    </message>
    <message>
        <source>配布資料</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>逐次比較型</source>
        <translation>Successive approximation</translation>
    </message>
    <message>
        <source>ΔΣ型</source>
        <translation>Delta-sigma</translation>
    </message>
</context>
<context>
    <name>handout::heading</name>
    <message>
        <source>%1&#x3000;入力電圧 %2</source>
        <translation>%1  Input voltage %2</translation>
    </message>
    <message>
        <source>単精度の値 %1</source>
        <translation>Single-precision value %1</translation>
    </message>
    <message>
        <source>ビット列 %1&#x3000;%2 ビット・%3 サイクル</source>
        <translation>Bit pattern %1  %2 bits, %3 cycles</translation>
    </message>
</context>
<context>
    <name>handout::saving</name>
    <message>
        <source>配布資料を保存</source>
        <translation>Save the handout</translation>
    </message>
    <message>
        <source>ワークシートを保存</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>配布資料.pdf</source>
        <translation>handout.pdf</translation>
    </message>
    <message>
        <source>ワークシート.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>英字と数字を描けるフォントがないため、文書を保存しませんでした。
Debian のパッケージ fonts-vlgothic を入れてください。</source>
        <translation>No installed font can draw Latin letters and digits, so the document was not saved.
Please install the Debian package fonts-vlgothic.</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save to %1.
%2</translation>
    </message>
</context>
<context>
    <name>handout::table</name>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
</context>
<context>
    <name>handout::worksheet</name>
    <message>
        <source>計算のきまり</source>
        <translation>Rules of the calculation</translation>
    </message>
    <message>
        <source>・%1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>ワークシート</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>空欄に、各ステップの試行コードと判定、各サイクルの積分器の値と出力ビットなどを書き入れ、最後に答えの欄を埋めましょう。</source>
        <translation>Fill in the blanks: the trial code and decision of each step, the integrator value and output bit of each cycle and the rest, then complete the answers at the end.</translation>
    </message>
    <message>
        <source>逐次比較型</source>
        <translation>Successive approximation</translation>
    </message>
    <message>
        <source>ΔΣ型</source>
        <translation>Delta-sigma</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>比較</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Kelvasto ワークシート</source>
        <translation>Kelvasto worksheet</translation>
    </message>
</context>
</TS>
