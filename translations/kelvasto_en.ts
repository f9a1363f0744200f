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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
    <name>signal_ui::SignalWindow</name>
    <message>
        <source>振幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>中心</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>記録中の周期数</source>
        <translation>Periods in the record</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>移動平均の長さ</source>
        <translation>Moving average length</translation>
    </message>
    <message>
        <source>sinc² の長さ</source>
        <translation>sinc² length</translation>
    </message>
    <message>
        <source>逐次比較のビット数</source>
        <translation>Successive-approximation bits</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>表示するサイクル数</source>
        <translation>Cycles shown</translation>
    </message>
    <message>
        <source>信号 - Kelvasto</source>
        <translation>Signals - Kelvasto</translation>
    </message>
    <message>
        <source>信号</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>入力の形</source>
        <translation>Input shape</translation>
    </message>
    <message>
        <source>サイクル数</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>オーバーサンプリング比</source>
        <translation>Oversampling ratio</translation>
    </message>
    <message>
        <source>表示の始まりのサイクル</source>
        <translation>First cycle shown</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>形:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>振幅:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>中心:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>周期数:</source>
        <translation>Periods:</translation>
    </message>
    <message>
        <source>変換器</source>
        <translation>Converters</translation>
    </message>
    <message>
        <source>サイクル数:</source>
        <translation>Cycles:</translation>
    </message>
    <message>
        <source>ΔΣ の次数:</source>
        <translation>ΔΣ order:</translation>
    </message>
    <message>
        <source>逐次比較のビット数:</source>
        <translation>Successive-approximation bits:</translation>
    </message>
    <message>
        <source>フィルタと表示</source>
        <translation>Filters and view</translation>
    </message>
    <message>
        <source>移動平均の長さ:</source>
        <translation>Moving average length:</translation>
    </message>
    <message>
        <source>sinc² の長さ:</source>
        <translation>sinc² length:</translation>
    </message>
    <message>
        <source>表示するサイクル数:</source>
        <translation>Cycles shown:</translation>
    </message>
    <message>
        <source>拡大:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>CSV を保存…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>%1 の数値を CSV で保存</source>
        <translation>Save the numbers of %1 as CSV</translation>
    </message>
    <message>
        <source>%1 の数値をコピー</source>
        <translation>Copy the numbers of %1</translation>
    </message>
    <message>
        <source>%1 の数値をコピーしました</source>
        <translation>Copied the numbers of %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存できませんでした: %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>= %1/%2 クロック</source>
        <translation>= %1/%2 of the clock</translation>
    </message>
    <message>
        <source>%1 次の ΔΣ 変調器は過負荷です: 入力 %2 〜 %3 は %4 〜 %5 の外にあり、積分器が発散するのでビット列は示しません。</source>
        <translation>The order-%1 ΔΣ modulator is overloaded: the input %2 to %3 lies outside %4 to %5, the integrators would run away, so no bit stream is shown.</translation>
    </message>
    <message>
        <source>%1 次の ΔΣ 変調器、OSR %2: 帯域内 SQNR %3 dB (逐次比較型 %4 ビットは理想で %5 dB)</source>
        <translation>Order-%1 ΔΣ modulator, OSR %2: in-band SQNR %3 dB (an ideal %4-bit successive-approximation converter: %5 dB)</translation>
    </message>
    <message>
        <source>%1 次の ΔΣ 変調器、OSR %2: 帯域内 SQNR は正弦波か三角波で、その周波数が信号帯域に入るときだけ求められます</source>
        <translation>Order-%1 ΔΣ modulator, OSR %2: the in-band SQNR is measured only for a sine or triangle whose frequency lies in the signal band</translation>
    </message>
    <message>
        <source>逐次比較型は入力を %1 クロックごとに取り込みます: %2 回の比較に %2 クロック、次の標本を取るのに 1 クロック。</source>
        <translation>The successive-approximation converter takes the input every %1 clocks: %2 clocks for its %2 comparisons, 1 clock to take the next sample.</translation>
    </message>
    <message>
        <source> ビット列はサイクル %1 から %2 サイクルごとに同じパターンを繰り返します (アイドルトーン): スペクトルには雑音の代わりに音が立ちます。</source>
        <translation> From cycle %1 the bit stream repeats the same pattern every %2 cycles (idle tones): the spectrum shows tones instead of noise.</translation>
    </message>
    <message>
        <source> 理想の雑音伝達曲線 |1−z⁻¹|^%1 は、クロックの 1/%2 以下のビン (音を除く) で測定との差の平均 %3 dB だけずらしてあります。</source>
        <translation> The ideal noise-transfer curve |1−z⁻¹|^%1 is shifted by %3 dB, its mean difference from the measurement in the bins up to 1/%2 of the clock (the tone left out).</translation>
    </message>
    <message>
        <source>%1 の図を PNG か SVG で保存</source>
        <translation>Save the plot %1 as PNG or SVG</translation>
    </message>
    <message>
        <source>正弦波</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>三角波</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>一定</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>入力と復元</source>
        <translation>Input and reconstruction</translation>
    </message>
    <message>
        <source>変調器</source>
        <translation>Modulator</translation>
    </message>
    <message>
        <source>スペクトル</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>SQNR と OSR</source>
        <translation>SQNR and OSR</translation>
    </message>
</context>
<context>
    <name>signal_ui::plots</name>
    <message>
        <source>ビット列のスペクトル — OSR %1 の帯域内 SQNR %2 dB</source>
        <translation>Spectrum of the bit stream — in-band SQNR at OSR %1: %2 dB</translation>
    </message>
    <message>
        <source>ビット列のスペクトル</source>
        <translation>Spectrum of the bit stream</translation>
    </message>
    <message>
        <source>入力とビット列から戻した信号</source>
        <translation>The input and the signal recovered from the bit stream</translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>フルスケールに対する値</source>
        <translation>Value relative to full scale</translation>
    </message>
    <message>
        <source>積分器と出力ビット</source>
        <translation>Integrators and output bits</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>周波数 (クロックに対する比)</source>
        <translation>Frequency (relative to the clock)</translation>
    </message>
    <message>
        <source>レベル (dBFS)</source>
        <translation>Level (dBFS)</translation>
    </message>
    <message>
        <source>帯域内 SQNR とオーバーサンプリング比</source>
        <translation>In-band SQNR against the oversampling ratio</translation>
    </message>
    <message>
        <source>オーバーサンプリング比 (OSR)</source>
        <translation>Oversampling ratio (OSR)</translation>
    </message>
    <message>
        <source>SQNR (dB)</source>
        <translation>SQNR (dB)</translation>
    </message>
    <message>
        <source>サイクル %1 から %2: 入力 %3 から %4、移動平均 (長さ %5) と sinc² (長さ %6) で戻した信号、%7 ビットの逐次比較型が %8 サイクルごとに取った値の保持</source>
        <translation>Cycles %1 to %2: the input from %3 to %4, the signal recovered by the moving average (length %5) and the sinc² filter (length %6), and the values the %7-bit successive-approximation converter took every %8 cycles, held</translation>
    </message>
    <message>
        <source>%1 次の変調器は過負荷: ビット列はありません</source>
        <translation>The order-%1 modulator is overloaded: there is no bit stream</translation>
    </message>
    <message>
        <source>サイクル %1 から %2: %3 次の変調器の積分器と出力ビット、%4 サイクルごとに繰り返すパターンの始まりに印</source>
        <translation>Cycles %1 to %2: the integrators and output bits of the order-%3 modulator, with a mark where the pattern repeating every %4 cycles starts</translation>
    </message>
    <message>
        <source>サイクル %1 から %2: %3 次の変調器の積分器と出力ビット</source>
        <translation>Cycles %1 to %2: the integrators and output bits of the order-%3 modulator</translation>
    </message>
    <message>
        <source>スペクトルはありません</source>
        <translation>There is no spectrum</translation>
    </message>
    <message>
        <source>%1 次の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は %2 dB ずらして重ねています。OSR %3 の信号帯域、帯域内 SQNR %4 dB</source>
        <translation>Spectrum of the order-%1 modulator&apos;s bit stream on a logarithmic frequency axis. The ideal noise-transfer curve is drawn over it, shifted by %2 dB. The signal band of OSR %3, in-band SQNR %4 dB</translation>
    </message>
    <message>
        <source>%1 次の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線は %2 dB ずらして重ねています。OSR %3 の信号帯域</source>
        <translation>Spectrum of the order-%1 modulator&apos;s bit stream on a logarithmic frequency axis. The ideal noise-transfer curve is drawn over it, shifted by %2 dB. The signal band of OSR %3</translation>
    </message>
    <message>
        <source>%1 次は OSR %2 で %3 dB から OSR %4 で %5 dB、</source>
        <translation>order %1 from %3 dB at OSR %2 to %5 dB at OSR %4, </translation>
    </message>
    <message>
        <source>振幅 %1 の帯域内 SQNR: %2逐次比較型 %3 ビットは %4 dB</source>
        <translation>In-band SQNR at amplitude %1: %2the %3-bit successive-approximation converter %4 dB</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>移動平均</source>
        <translation>Moving average</translation>
    </message>
    <message>
        <source>sinc²</source>
        <translation>sinc²</translation>
    </message>
    <message>
        <source>逐次比較 (保持)</source>
        <translation>Successive approximation (held)</translation>
    </message>
    <message>
        <source>積分器 1</source>
        <translation>Integrator 1</translation>
    </message>
    <message>
        <source>積分器 2</source>
        <translation>Integrator 2</translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation>Output bit</translation>
    </message>
    <message>
        <source>繰り返しの始まり</source>
        <translation>Start of the repeat</translation>
    </message>
    <message>
        <source>理想の雑音伝達</source>
        <translation>Ideal noise transfer</translation>
    </message>
    <message>
        <source>信号帯域</source>
        <translation>Signal band</translation>
    </message>
    <message>
        <source>測定 1 次</source>
        <translation>Measured, order 1</translation>
    </message>
    <message>
        <source>測定 2 次</source>
        <translation>Measured, order 2</translation>
    </message>
    <message>
        <source>教科書 1 次</source>
        <translation>Textbook, order 1</translation>
    </message>
    <message>
        <source>教科書 2 次</source>
        <translation>Textbook, order 2</translation>
    </message>
    <message>
        <source>逐次比較</source>
        <translation>Successive approximation</translation>
    </message>
</context>
</TS>
