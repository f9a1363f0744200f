<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>cli::front_end</name>
    <message>
        <source>プログラム自身のパスがわかりません</source>
        <translation>the program&apos;s own path is unknown</translation>
    </message>
    <message>
        <source>%1 に %2 がありません</source>
        <translation>%1 has no %2</translation>
    </message>
    <message>
        <source>%1 も %2 も見つかりません</source>
        <translation>found neither %1 nor %2</translation>
    </message>
    <message>
        <source>デスクトップ側を読み込めませんでした: %1</source>
        <translation>the desktop half could not be loaded: %1</translation>
    </message>
    <message>
        <source>&apos;kelvasto --help&apos; を見てください。</source>
        <translation>Try &apos;kelvasto --help&apos;.</translation>
    </message>
    <message>
        <source>標準出力への書き込みエラー: %1</source>
        <translation>write error on standard output: %1</translation>
    </message>
    <message>
        <source>スペクトルのライブラリを読み込めませんでした: %1</source>
        <translation>the spectrum library could not be loaded: %1</translation>
    </message>
    <message>
        <source>ウィンドウ、図、文書には Qt 版が要ります。この版にあるのはテキストモード (--report、--sweep) です</source>
        <translation>the window, pictures and documents need the Qt build; this one has the text modes (--report, --sweep)</translation>
    </message>
    <message>
        <source>Windows 版にスペクトルはありません。--signal-table はあります</source>
        <translation>the spectrum is not part of the Windows build; --signal-table is</translation>
    </message>
</context>
<context>
    <name>cli::help</name>
    <message>
        <source>逐次比較型の変換器と 1 次デルタシグマ変調器が、入力電圧 (フルスケール
1.0 に対する割合) をビットに変える様子を示します。

モードがなければウィンドウを開きます。</source>
        <translation>Shows how a successive-approximation converter and a first-order delta-sigma
modulator turn an input voltage (a fraction of full scale 1.0) into bits.

Without a mode, opens the window.</translation>
    </message>
    <message>
        <source>使い方: kelvasto [MODE] [OPTION]...</source>
        <translation>Usage: kelvasto [MODE] [OPTION]...</translation>
    </message>
    <message>
        <source>終了ステータス: 成功なら 0、ディスプレイを開けないかファイルか出力を
書けなければ 1、TEXT が数でないか引数が誤っていれば 2。</source>
        <translation>Exit status: 0 on success, 1 if no display could be opened or a file or the
output could not be written, 2 for a TEXT that is no number or a wrong argument.</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>このヘルプを表示して終了します</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します</source>
        <translation>show the version and exit</translation>
    </message>
</context>
<context>
    <name>cli::options</name>
    <message>
        <source>入力電圧の TEXT</source>
        <translation>the input voltage as TEXT</translation>
    </message>
    <message>
        <source>入力 TEXT ごとに報告を書きます。&apos;-&apos; だけなら
標準入力から 1 行に一つずつ TEXT を読みます</source>
        <translation>print the report for each input TEXT; a lone &apos;-&apos;
reads one TEXT a line from standard input</translation>
    </message>
    <message>
        <source>FROM TO STEP の三つ</source>
        <translation>FROM TO STEP</translation>
    </message>
    <message>
        <source>FROM から TO まで、10 進で STEP ずつ進む入力
ごとに 1 行</source>
        <translation>one row for each input from FROM to TO, stepped
in decimal</translation>
    </message>
    <message>
        <source>ファイル FILE</source>
        <translation>a FILE</translation>
    </message>
    <message>
        <source>1 回押したあとのウィンドウを PNG で保存します
(TEXT がなければ入力 0.3)。ディスプレイは不要</source>
        <translation>save the window after one press as a PNG file
(input 0.3 unless TEXT is given); needs no display</translation>
    </message>
    <message>
        <source>解説ウィンドウを開きます</source>
        <translation>open the explanation window</translation>
    </message>
    <message>
        <source>解説ウィンドウを 1 ステップずつ開きます</source>
        <translation>open the explanation window a step at a time</translation>
    </message>
    <message>
        <source>教師用の配布資料を PDF で書きます</source>
        <translation>write the teacher&apos;s handout as PDF</translation>
    </message>
    <message>
        <source>生徒用のワークシートを PDF で書きます</source>
        <translation>write the students&apos; worksheet as PDF</translation>
    </message>
    <message>
        <source>形 SHAPE (constant、sine、triangle、step のどれか)</source>
        <translation>a SHAPE: constant, sine, triangle or step</translation>
    </message>
    <message>
        <source>リセットから変調器の 1 サイクルごとに 1 行。
入力の形 SHAPE は constant、sine、triangle、step</source>
        <translation>one row per cycle of a modulator from reset on an
input of SHAPE: constant, sine, triangle or step</translation>
    </message>
    <message>
        <source>同じ変調器のスペクトル。ビンごとに 1 行</source>
        <translation>the same modulator&apos;s spectrum, one row per bin</translation>
    </message>
    <message>
        <source>入力の形 SHAPE (sine) でウィンドウ「信号」を開きます</source>
        <translation>open the window 信号 on an input of SHAPE (sine)</translation>
    </message>
    <message>
        <source>名前 NAME とファイル FILE</source>
        <translation>a NAME and a FILE</translation>
    </message>
    <message>
        <source>解説ウィンドウの図を SVG か PNG で書きます。
名前は --figure list で一覧。ディスプレイは不要</source>
        <translation>write a figure of the explanation window as SVG or
PNG; --figure list names them; needs no display</translation>
    </message>
    <message>
        <source>--screenshot の入力電圧 (0.3)</source>
        <translation>--screenshot&apos;s input voltage (0.3)</translation>
    </message>
    <message>
        <source>数 N</source>
        <translation>a number N</translation>
    </message>
    <message>
        <source>逐次比較のビット数。1 から 16 (8)</source>
        <translation>successive-approximation bits, 1 to 16 (8)</translation>
    </message>
    <message>
        <source>数 M</source>
        <translation>a number M</translation>
    </message>
    <message>
        <source>デルタシグマのクロックサイクル数。1 から 4096
(30)、信号では 64 から 65536 (65536)</source>
        <translation>delta-sigma clock cycles, 1 to 4096 (30); for a
signal 64 to 65536 (65536)</translation>
    </message>
    <message>
        <source>数 A</source>
        <translation>a number A</translation>
    </message>
    <message>
        <source>信号の振幅。0 から 1 (0.3)</source>
        <translation>a signal&apos;s amplitude, 0 to 1 (0.3)</translation>
    </message>
    <message>
        <source>数 B</source>
        <translation>a number B</translation>
    </message>
    <message>
        <source>信号が上下する中心の値。-1 から 2 (0.5)</source>
        <translation>the level a signal moves around, -1 to 2 (0.5)</translation>
    </message>
    <message>
        <source>クロックに対する割合 F</source>
        <translation>a fraction of the clock F</translation>
    </message>
    <message>
        <source>クロック 1 サイクルあたりの信号の周期数。0.01
や 31/65536 の形で、0 より大きく 1/2 以下
(31/65536)</source>
        <translation>a signal&apos;s periods per clock cycle, as 0.01 or
31/65536: above 0, at most 1/2 (31/65536)</translation>
    </message>
    <message>
        <source>1 か 2</source>
        <translation>1 or 2</translation>
    </message>
    <message>
        <source>変調器の次数 (1)</source>
        <translation>the modulator&apos;s order (1)</translation>
    </message>
    <message>
        <source>数 L</source>
        <translation>a number L</translation>
    </message>
    <message>
        <source>信号の移動平均のビット数 L (64)</source>
        <translation>a signal&apos;s moving average over L bits (64)</translation>
    </message>
    <message>
        <source>sinc² フィルタの二つの平均それぞれの長さ (64)</source>
        <translation>each of the sinc² filter&apos;s two averages (64)</translation>
    </message>
    <message>
        <source>数 R</source>
        <translation>a number R</translation>
    </message>
    <message>
        <source>--spectrum、--signal: オーバーサンプリング比 R
での帯域内 SQNR</source>
        <translation>--spectrum, --signal: the in-band SQNR at
oversampling ratio R</translation>
    </message>
    <message>
        <source>text、csv、json のどれか</source>
        <translation>text, csv or json</translation>
    </message>
    <message>
        <source>テキストモードの書き方 (text)</source>
        <translation>how the text modes write (text)</translation>
    </message>
    <message>
        <source>数 K</source>
        <translation>a number K</translation>
    </message>
    <message>
        <source>--figure: ブロック図のステップ (最後)</source>
        <translation>--figure: the block diagram&apos;s step (the last)</translation>
    </message>
    <message>
        <source>--figure: ブロック図のサイクル (最後)</source>
        <translation>--figure: the block diagram&apos;s cycle (the last)</translation>
    </message>
    <message>
        <source>--lesson: 生徒が各ビットを予想します</source>
        <translation>--lesson: the student predicts each bit</translation>
    </message>
    <message>
        <source>言語 ja か en</source>
        <translation>a language: ja or en</translation>
    </message>
    <message>
        <source>この実行だけの言語。保存しません
(なければ解説ウィンドウで選んだ言語、
それもなければデスクトップの言語)</source>
        <translation>the language of this run, not saved (the one chosen
in the explanation window, else the desktop&apos;s)</translation>
    </message>
</context>
<context>
    <name>cli::refusals</name>
    <message>
        <source>--spectrum のサイクル数は偶数でなければなりません</source>
        <translation>--spectrum needs an even number of cycles</translation>
    </message>
    <message>
        <source>標準入力を読めませんでした: %1</source>
        <translation>could not read the standard input: %1</translation>
    </message>
    <message>
        <source>2 次の変調器は %1 の外の入力で過負荷になります。ストリームは書きません</source>
        <translation>the second-order modulator overloads on an input outside %1; no stream is written</translation>
    </message>
    <message>
        <source>%1 から %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>cli::usage</name>
    <message>
        <source>%1 には %2 が要ります (オプション %3 ではなく)</source>
        <translation>%1 needs %2, not the option %3</translation>
    </message>
    <message>
        <source>%1 は値をとりません</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 が 2 回以上あります</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>%1 には %2 が要ります</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>%1 は %2 と一緒に使います</source>
        <translation>%1 requires %2</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>値 %1 は整数ではありません</source>
        <translation>Value %1 is not a whole number</translation>
    </message>
    <message>
        <source>値 %1 が %2 から %3 の範囲にありません</source>
        <translation>Value %1 not in range %2 to %3</translation>
    </message>
    <message>
        <source>%1 は {%2} のどれでもありません</source>
        <translation>%1 not in {%2}</translation>
    </message>
    <message>
        <source>%1 には %2 が要ります (&apos;%3&apos; ではなく)</source>
        <translation>%1 needs %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--osr には音 (sine か triangle) が要ります</source>
        <translation>--osr needs a tone: a sine or a triangle</translation>
    </message>
    <message>
        <source>--osr %1: ビン %2 の音が帯域のビン 4 から %3 の中にありません</source>
        <translation>--osr %1: the tone at bin %2 does not lie within bins 4 to %3 of its band</translation>
    </message>
    <message>
        <source>--figure list のあとには何もとりません</source>
        <translation>--figure list takes nothing more</translation>
    </message>
    <message>
        <source>未知の引数 &apos;%1&apos;</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 にはモードが要ります</source>
        <translation>%1 needs a mode</translation>
    </message>
    <message>
        <source>--osr には --spectrum か --signal が要ります</source>
        <translation>--osr needs --spectrum or --signal</translation>
    </message>
    <message>
        <source>%1 には --signal-table、--spectrum、--signal のどれかが要ります</source>
        <translation>%1 needs --signal-table, --spectrum or --signal</translation>
    </message>
</context>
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
</TS>
