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
    <name>cli::notes</name>
    <message>
        <source>周波数は %1/%2 にします (%2 サイクルに整数個の周期)</source>
        <translation>the frequency is taken as %1/%2, a whole number of periods over the %2 cycles</translation>
    </message>
    <message>
        <source>%1 次の変調器はサイクル %2 から過負荷です (積分器の大きさが %3 を超えます)</source>
        <translation>the modulator of order %1 overloads from cycle %2 (an integrator&apos;s magnitude exceeds %3)</translation>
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
        <translation>open the Signals window on an input of SHAPE (sine)</translation>
    </message>
    <message>
        <source>名前 NAME とファイル FILE</source>
        <translation>a NAME and a FILE</translation>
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
    <message>
        <source>解説ウィンドウと「信号」の図を SVG か PNG で書きます。
信号の図 (signal-…) の TEXT は形 SHAPE。
名前は --figure list で一覧。ディスプレイは不要</source>
        <translation>write a figure of the explanation window or of
Signals as SVG or PNG; a Signals figure (signal-…)
takes a SHAPE for TEXT; --figure list names them;
needs no display</translation>
    </message>
    <message>
        <source>--explain、--lesson、--signal: この実行だけの授業用表示
(大きな文字、太い線、読みやすい数)。保存しません</source>
        <translation>--explain, --lesson, --signal: the classroom display for this
run only (large text, wide lines, numbers easy to read). Not saved</translation>
    </message>
    <message>
        <source>--handout、--worksheet: ΔΣ型をリセットからではなく、
メインウィンドウと同じく逐次比較のコードの
最下位ビットから始めます</source>
        <translation>--handout, --worksheet: start the delta-sigma stream
not from reset but from the successive-approximation
code&apos;s last bit, as the main window does</translation>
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
</context>
<context>
    <name>cli::spectrum</name>
    <message>
        <source>トーンなし</source>
        <translation>no tone</translation>
    </message>
</context>
<context>
    <name>cli::sweep</name>
    <message>
        <source>--sweep: %1 の %2</source>
        <translation>--sweep: %1 %2</translation>
    </message>
    <message>
        <source>--sweep: STEP に 0 は使えません</source>
        <translation>--sweep: STEP must not be 0</translation>
    </message>
    <message>
        <source>--sweep: FROM、TO、STEP の 0 でない最上位の桁から、いちばん細かい最下位の桁までが %1 桁を超えています</source>
        <translation>--sweep: more than %1 digits from the highest non-zero digit of FROM, TO and STEP to the lowest of the finest</translation>
    </message>
    <message>
        <source>--sweep: FROM、TO、STEP に 10^%1 より上か 10^%2 より下の桁があります</source>
        <translation>--sweep: FROM, TO and STEP hold a digit above 10^%1 or below 10^%2</translation>
    </message>
    <message>
        <source>--sweep: STEP %1 では %2 から遠ざかります</source>
        <translation>--sweep: STEP %1 leads away from %2</translation>
    </message>
    <message>
        <source>--sweep: %2 から %3 まで %4 ずつでは %1 行を超えます</source>
        <translation>--sweep: more than %1 rows from %2 to %3 by %4</translation>
    </message>
    <message>
        <source>--sweep: 最後の行の %1</source>
        <translation>--sweep: the last row %1</translation>
    </message>
    <message>
        <source>%2 行中 %1 行目</source>
        <translation>row %1 of %2</translation>
    </message>
</context>
<context>
    <name>cli::usage</name>
    <message>
        <source>--figure %1 は .svg、.png か .csv のファイルにだけ書けます (&apos;%2&apos; ではなく)</source>
        <translation>--figure %1 writes only a .svg, .png or .csv file, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--figure %1 は .svg か .png のファイルにだけ書けます (&apos;%2&apos; ではなく)</source>
        <translation>--figure %1 writes only a .svg or .png file, not &apos;%2&apos;</translation>
    </message>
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
        <source>--osr には動く入力 (sine、triangle か step) が要ります</source>
        <translation>--osr needs an input that moves: a sine, a triangle or a step</translation>
    </message>
    <message>
        <source>--osr %1: ビン %2 の最も低い周波数が帯域のビン 1 から %3 の中にありません</source>
        <translation>--osr %1: the input&apos;s lowest frequency, at bin %2, does not lie within bins 1 to %3 of its band</translation>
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
        <source>%1 には --signal-table、--spectrum、--signal、--figure signal-… のどれかが要ります</source>
        <translation>%1 needs --signal-table, --spectrum, --signal or --figure signal-…</translation>
    </message>
    <message>
        <source>振幅は 0 から 1 でなければなりません</source>
        <translation>the amplitude must be 0 to 1</translation>
    </message>
    <message>
        <source>中心の値は -1 から 2 でなければなりません</source>
        <translation>the offset must be -1 to 2</translation>
    </message>
    <message>
        <source>周波数は 0 より大きく、クロックの 1/2 以下でなければなりません</source>
        <translation>the frequency must be above 0 and at most 1/2 of the clock</translation>
    </message>
    <message>
        <source>サイクル数は %1 から %2 でなければなりません</source>
        <translation>the cycles must be %1 to %2</translation>
    </message>
    <message>
        <source>次数は 1 か 2 でなければなりません</source>
        <translation>the order must be 1 or 2</translation>
    </message>
    <message>
        <source>移動平均の長さは 1 からサイクル数まででなければなりません</source>
        <translation>the filter length must be 1 to the number of cycles</translation>
    </message>
    <message>
        <source>sinc² フィルタの長さは 1 からサイクル数まででなければなりません</source>
        <translation>the sinc2 length must be 1 to the number of cycles</translation>
    </message>
    <message>
        <source>%1: 値 %2 を整数として読めません</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>ファイル名 %1 は正しい UTF-8 ではありません</source>
        <translation>the file name %1 is not valid UTF-8</translation>
    </message>
    <message>
        <source>--classroom には --explain、--lesson か --signal が要ります</source>
        <translation>--classroom needs --explain, --lesson or --signal</translation>
    </message>
    <message>
        <source>--from-last-bit には --handout か --worksheet が要ります</source>
        <translation>--from-last-bit needs --handout or --worksheet</translation>
    </message>
</context>
<context>
    <name>explain::BlockDiagram</name>
    <message>
        <source>試行</source>
        <translation>trial</translation>
    </message>
    <message>
        <source>比較器</source>
        <translation>comparator</translation>
    </message>
    <message>
        <source>逐次比較型  ステップ %1 / %2</source>
        <translation>Successive approximation  step %1 / %2</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>input</translation>
    </message>
    <message>
        <source>サンプル＆
ホールド</source>
        <translation>sample-and-
hold</translation>
    </message>
    <message>
        <source>保持した入力</source>
        <translation>held input</translation>
    </message>
    <message>
        <source>逐次比較レジスタ
制御ロジック</source>
        <translation>successive-approximation
register (SAR) and control</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>decision</translation>
    </message>
    <message>
        <source>試行コード %1</source>
        <translation>trial code %1</translation>
    </message>
    <message>
        <source>ビット %1 を試す</source>
        <translation>trying bit %1</translation>
    </message>
    <message>
        <source>しきい値 (DAC の出力)</source>
        <translation>threshold (DAC output)</translation>
    </message>
    <message>
        <source>ΔΣ型  サイクル %1</source>
        <translation>Delta-sigma  cycle %1</translation>
    </message>
    <message>
        <source>差分ノード</source>
        <translation>difference node</translation>
    </message>
    <message>
        <source>積分器</source>
        <translation>integrator</translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation>output bit</translation>
    </message>
    <message>
        <source>1 ビット DAC</source>
        <translation>1-bit DAC</translation>
    </message>
    <message>
        <source>次の帰還</source>
        <translation>next feedback</translation>
    </message>
    <message>
        <source>このサイクルの帰還 v</source>
        <translation>this cycle&apos;s feedback v</translation>
    </message>
    <message>
        <source>判定後：%1</source>
        <translation>after the decision: %1</translation>
    </message>
    <message>
        <source>入力 − 帰還</source>
        <translation>input − feedback</translation>
    </message>
    <message>
        <source>前：%1</source>
        <translation>old: %1</translation>
    </message>
    <message>
        <source>後：%1</source>
        <translation>new: %1</translation>
    </message>
</context>
<context>
    <name>explain::charts</name>
    <message>
        <source>しきい値</source>
        <translation>threshold</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>input</translation>
    </message>
    <message>
        <source>最終コードの区間</source>
        <translation>interval of the final code</translation>
    </message>
    <message>
        <source>積分器</source>
        <translation>integrator</translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation>output bit</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>average</translation>
    </message>
    <message>
        <source>出力コード</source>
        <translation>output code</translation>
    </message>
    <message>
        <source>現在の入力</source>
        <translation>current input</translation>
    </message>
    <message>
        <source>量子化誤差</source>
        <translation>quantisation error</translation>
    </message>
    <message>
        <source>現在の入力の誤差</source>
        <translation>error of the current input</translation>
    </message>
    <message>
        <source>逐次比較型の誤差</source>
        <translation>successive-approximation error</translation>
    </message>
    <message>
        <source>ΔΣ型の誤差</source>
        <translation>delta-sigma error</translation>
    </message>
    <message>
        <source>最大の誤差 (k/1024)</source>
        <translation>largest error (k/1024)</translation>
    </message>
    <message>
        <source>誤差 0 (2&lt;sup&gt;−24&lt;/sup&gt; に表示)</source>
        <translation>error 0 (drawn at 2&lt;sup&gt;−24&lt;/sup&gt;)</translation>
    </message>
</context>
<context>
    <name>explain::qt::BlockDiagramSection</name>
    <message>
        <source>ブロック図</source>
        <translation>Block diagrams</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>逐次比較型のブロック図</source>
        <translation>Block diagram of the successive-approximation converter</translation>
    </message>
    <message>
        <source>ΔΣ型のブロック図</source>
        <translation>Block diagram of the delta-sigma converter</translation>
    </message>
    <message>
        <source>ステップとサイクル</source>
        <translation>Steps and cycles</translation>
    </message>
    <message>
        <source>再生と一時停止</source>
        <translation>Play and pause</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>毎秒 %1</source>
        <translation>%1 a second</translation>
    </message>
    <message>
        <source>ステップ %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>サイクル %1</source>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>explain::qt::ExplanationWindow</name>
    <message>
        <source>単精度の値</source>
        <translation>Single-precision value</translation>
    </message>
    <message>
        <source>単精度のビット列</source>
        <translation>Single-precision bit pattern</translation>
    </message>
    <message>
        <source>入力の誤り</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>ビット数</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>サイクル数</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>正確な値</source>
        <translation>Exact values</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>信号…</source>
        <translation>Signals…</translation>
    </message>
    <message>
        <source>配布資料を保存…</source>
        <translation>Save handout…</translation>
    </message>
    <message>
        <source>ワークシートを保存…</source>
        <translation>Save worksheet…</translation>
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
        <source>比較</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>リセットからのストリームも表示</source>
        <translation>Also show the stream from reset</translation>
    </message>
    <message>
        <source>リセットから始めた場合のビットストリーム</source>
        <translation>The bit stream when started from reset</translation>
    </message>
    <message>
        <source>解説 - Kelvasto</source>
        <translation>Explanation - Kelvasto</translation>
    </message>
    <message>
        <source>解説</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>入力電圧</source>
        <translation>Input voltage</translation>
    </message>
    <message>
        <source>配布資料を PDF で保存</source>
        <translation>Save the handout as PDF</translation>
    </message>
    <message>
        <source>ワークシートを PDF で保存</source>
        <translation>Save the worksheet as PDF</translation>
    </message>
    <message>
        <source>動く入力の窓 信号 を開く</source>
        <translation>Open the window Signal, for an input that moves</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>入力の説明</source>
        <translation>About the input</translation>
    </message>
    <message>
        <source>設定 (この画面のみ)</source>
        <translation>Settings (this window only)</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>Desktop&apos;s language</translation>
    </message>
    <message>
        <source>設定を保存できないので、この言語は今回だけです</source>
        <translation>The settings cannot be saved, so this language holds for this run only</translation>
    </message>
    <message>
        <source>表に正確な値をすべての桁で表示</source>
        <translation>Show exact values in the tables with every digit</translation>
    </message>
    <message>
        <source>表の長い値を省略せずに表示します</source>
        <translation>Shows the long values of the tables without cutting them</translation>
    </message>
    <message>
        <source>リセット (最初の帰還 0) から始めた場合のストリームも表示</source>
        <translation>Also show the stream started from reset (first feedback 0)</translation>
    </message>
    <message>
        <source>%1 表示は最後に変換できた値のままです。</source>
        <translation>%1 The view still shows the last value that could be converted.</translation>
    </message>
    <message>
        <source>%1 数として読める値を入れると、変換の様子を表示します。</source>
        <translation>%1 Enter a value that reads as a number to see how it is converted.</translation>
    </message>
    <message>
        <source>入力電圧 (フルスケール 1)：</source>
        <translation>Input voltage (full scale 1):</translation>
    </message>
    <message>
        <source>単精度の値：</source>
        <translation>Single-precision value:</translation>
    </message>
    <message>
        <source>ビット列 (符号 指数 仮数)：</source>
        <translation>Bits (sign exponent fraction):</translation>
    </message>
    <message>
        <source>ビット数：</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>サイクル数：</source>
        <translation>Cycles:</translation>
    </message>
    <message>
        <source>拡大：</source>
        <translation>Zoom:</translation>
    </message>
</context>
<context>
    <name>explain::qt::ResolutionSection</name>
    <message>
        <source>誤差の大きさ |推定 − 入力|</source>
        <translation>Size of the error |estimate − input|</translation>
    </message>
    <message>
        <source>ステップ k / サイクル m</source>
        <translation>step k / cycle m</translation>
    </message>
    <message>
        <source>入力 k/1024 すべてでの ΔΣ型の最大の誤差</source>
        <translation>Largest delta-sigma error over all inputs k/1024</translation>
    </message>
    <message>
        <source>サイクル m</source>
        <translation>cycle m</translation>
    </message>
    <message>
        <source>分解能と時間</source>
        <translation>Resolution and time</translation>
    </message>
    <message>
        <source>ステップごと・サイクルごとの誤差</source>
        <translation>The error after each step and cycle</translation>
    </message>
    <message>
        <source>入力 k/1024 すべてでの最大の誤差</source>
        <translation>The largest error over all inputs k/1024</translation>
    </message>
    <message>
        <source>分解能と時間の説明</source>
        <translation>About resolution and time</translation>
    </message>
    <message>
        <source>分解能と時間：ステップごと・サイクルごとの誤差</source>
        <translation>Resolution and time: the error after each step and cycle</translation>
    </message>
</context>
<context>
    <name>explain::qt::ResultSection</name>
    <message>
        <source>%1の説明</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>%1の結果</source>
        <translation>Result of %1</translation>
    </message>
    <message>
        <source>%1の注意</source>
        <translation>Note on %1</translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>表を CSV で保存…</source>
        <translation>Save table as CSV…</translation>
    </message>
    <message>
        <source>図を保存…</source>
        <translation>Save plot…</translation>
    </message>
    <message>
        <source>%1の表</source>
        <translation>Table of %1</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>CSV で保存…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>%1の図</source>
        <translation>Plot of %1</translation>
    </message>
    <message>
        <source>%1の図のサイクル</source>
        <translation>Cycles of the plot of %1</translation>
    </message>
    <message>
        <source>%1の表をコピー</source>
        <translation>Copy the table of %1</translation>
    </message>
    <message>
        <source>%1の表を CSV で保存</source>
        <translation>Save the table of %1 as CSV</translation>
    </message>
    <message>
        <source>%1の図を PNG か SVG で保存</source>
        <translation>Save the plot of %1 as PNG or SVG</translation>
    </message>
    <message>
        <source>%1の保存の結果</source>
        <translation>Result of saving %1</translation>
    </message>
    <message>
        <source>%1の表をコピーしました。</source>
        <translation>Copied the table of %1.</translation>
    </message>
    <message>
        <source>表を CSV で保存</source>
        <translation>Save table as CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>%1 に保存しました。</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>%1 に書き込めませんでした：%2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>explanation::block_diagram</name>
    <message>
        <source>入力：入力電圧 %1 がサンプル＆ホールドに入ります。</source>
        <translation>Input: the input voltage %1 enters the sample-and-hold.</translation>
    </message>
    <message>
        <source>サンプル＆ホールド：変換のあいだ入力を %1 に保ち、比較器へ送ります。</source>
        <translation>Sample-and-hold: holds the input at %1 for the whole conversion and passes it to the comparator.</translation>
    </message>
    <message>
        <source>DAC：試行コード %1 をしきい値 %2 (%3) に変えて比較器へ送ります。</source>
        <translation>DAC: turns the trial code %1 into the threshold %2 (%3) and passes it to the comparator.</translation>
    </message>
    <message>
        <source>DAC：試行コード %1 をしきい値に変えて比較器へ送ります。しきい値はあなたが求めてください。</source>
        <translation>DAC: turns the trial code %1 into a threshold and passes it to the comparator. Work out the threshold yourself.</translation>
    </message>
    <message>
        <source>比較器：入力 %1 ≥ しきい値 %2 の判定は %3 です。</source>
        <translation>Comparator: the decision on input %1 ≥ threshold %2 is %3.</translation>
    </message>
    <message>
        <source>逐次比較レジスタと制御ロジック：ステップ %1 でビット %2 を試し (試行コード %3)、判定 %4 を書いて %5 になります。</source>
        <translation>Successive-approximation register and control logic: at step %1 it tries bit %2 (trial code %3), writes the decision %4 and then holds %5.</translation>
    </message>
    <message>
        <source>比較器：入力 %1 としきい値を比べます。判定はあなたの答えのあとに表示します。</source>
        <translation>Comparator: compares the input %1 with the threshold. The decision is shown after your answer.</translation>
    </message>
    <message>
        <source>逐次比較レジスタと制御ロジック：ステップ %1 でビット %2 を 1 にして試しています (試行コード %3)。</source>
        <translation>Successive-approximation register and control logic: at step %1 it tries bit %2 set to 1 (trial code %3).</translation>
    </message>
    <message>
        <source>入力：入力電圧 %1 が差分ノードに入ります。</source>
        <translation>Input: the input voltage %1 enters the difference node.</translation>
    </message>
    <message>
        <source>差分ノード：入力 %1 から帰還 %2 を引いた %3 を積分器へ送ります。</source>
        <translation>Difference node: the input %1 minus the feedback %2 gives %3, which goes to the integrator.</translation>
    </message>
    <message>
        <source>積分器：前の値 %1 に %2 を足します。更新後の値はあなたの答えのあとに表示します。</source>
        <translation>Integrator: takes its previous value %1 and adds %2. The updated value is shown after your answer.</translation>
    </message>
    <message>
        <source>比較器：積分器の値が 0 以上なら 1、負なら 0 を出します。</source>
        <translation>Comparator: if the integrator&apos;s value is 0 or more it outputs 1; if negative, 0.</translation>
    </message>
    <message>
        <source>出力ビット：サイクル %1 の出力ビットはあなたの答えのあとに表示します。</source>
        <translation>Output bit: the output bit of cycle %1 is shown after your answer.</translation>
    </message>
    <message>
        <source>1 ビット DAC：出力ビットを次のサイクルの帰還 (1 なら 1、0 なら 0) に変えて差分ノードへ戻します。</source>
        <translation>1-bit DAC: turns the output bit into the next cycle&apos;s feedback (1 gives 1, 0 gives 0) and returns it to the difference node.</translation>
    </message>
    <message>
        <source>積分器：前の値 %1 に %2 を足し、単精度に丸めて %3 になります。</source>
        <translation>Integrator: takes its previous value %1, adds %2 and, rounded to single precision, becomes %3.</translation>
    </message>
    <message>
        <source>比較器：積分器の値 %1 が 0 以上なら 1、負なら 0 を出します。出すのは %2 です。</source>
        <translation>Comparator: if the integrator&apos;s value %1 is 0 or more it outputs 1; if negative, 0. It outputs %2.</translation>
    </message>
    <message>
        <source>出力ビット：サイクル %1 の出力ビットは %2 です。</source>
        <translation>Output bit: the output bit of cycle %1 is %2.</translation>
    </message>
    <message>
        <source>1 ビット DAC：出力ビット %1 を次のサイクルの帰還 %2 に変えて差分ノードへ戻します。</source>
        <translation>1-bit DAC: turns the output bit %1 into the next cycle&apos;s feedback %2 and returns it to the difference node.</translation>
    </message>
</context>
<context>
    <name>explanation::charts</name>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>電圧</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>逐次比較型の変換特性 (入力のまわり)</source>
        <translation>Successive-approximation transfer curve (around the input)</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>ΔΣ型の図。まだサイクルはありません。</source>
        <translation>Delta-sigma plot. No cycles yet.</translation>
    </message>
    <message>
        <source>ΔΣ型の図。入力 %1。%2 サイクルで積分器は %3 から %4 の間を動き、出力ビットの 1 は %5 個、平均 %6 は入力との差 %7。</source>
        <translation>Delta-sigma plot. Input %1. Cycles shown: %2. The integrator moves between %3 and %4, the output bit is 1 in %5 of them, and the average %6 differs from the input by %7.</translation>
    </message>
    <message>
        <source>最後のステップの拡大</source>
        <translation>The last steps enlarged</translation>
    </message>
    <message>
        <source>量子化誤差 (推定値 − 入力)</source>
        <translation>Quantisation error (estimate − input)</translation>
    </message>
    <message>
        <source>誤差 (LSB)</source>
        <translation>Error (LSB)</translation>
    </message>
    <message>
        <source>逐次比較：しきい値の階段</source>
        <translation>Successive approximation: the threshold staircase</translation>
    </message>
    <message>
        <source>ΔΣ：積分器と出力ビット</source>
        <translation>Delta-sigma: integrator and output bits</translation>
    </message>
    <message>
        <source>入力 × 2&lt;sup&gt;N&lt;/sup&gt; (LSB)</source>
        <translation>Input × 2&lt;sup&gt;N&lt;/sup&gt; (LSB)</translation>
    </message>
    <message>
        <source>しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値は %3。</source>
        <translation>Threshold staircase. Input %1. Thresholds of steps 1 to %2: %3.</translation>
    </message>
    <message>
        <source>しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値は %3。最終コード %4 (%5) の区間は %6 以上 %7 未満。</source>
        <translation>Threshold staircase. Input %1. Thresholds of steps 1 to %2: %3. Final code %4 (%5), for %6 ≤ input &lt; %7.</translation>
    </message>
    <message>
        <source>変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を LSB 単位の入力に対して示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。</source>
        <translation>Transfer curve. Of the staircase&apos;s %1 steps, those of codes %2 to %3 are drawn against the input in LSB, with the quantisation error (estimate − input, in LSB) below.</translation>
    </message>
    <message>
        <source>変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を LSB 単位の入力に対して示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。現在の入力 %4 はコード %5 (%6)。</source>
        <translation>Transfer curve. Of the staircase&apos;s %1 steps, those of codes %2 to %3 are drawn against the input in LSB, with the quantisation error (estimate − input, in LSB) below. The current input %4 gives code %5 (%6).</translation>
    </message>
</context>
<context>
    <name>explanation::lesson</name>
    <message>
        <source>ステップ %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>サイクル %1</source>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>最初のビットを予想して、「1」か「0」のボタン (キー 1、0) で答えてください。</source>
        <translation>Predict the first bit and answer with the &quot;1&quot; or &quot;0&quot; button (keys 1, 0).</translation>
    </message>
    <message>
        <source>「次へ」(キー →) で最初の比較を表示します。</source>
        <translation>&quot;Next&quot; (key →) shows the first comparison.</translation>
    </message>
    <message>
        <source>%1問中%2問正解</source>
        <translation>%1 answered, %2 correct</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ ビット%6 は 1 と 0 のどちらですか？</source>
        <translation>Step %1/%2: trial code %3. Input %5 ≥ threshold %4? Is bit %6 1 or 0?</translation>
    </message>
    <message>
        <source>ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ はい → ビット%6 は 1 に確定</source>
        <translation>Step %1/%2: trial code %3. Input %5 ≥ threshold %4? Yes → bit %6 is kept at 1</translation>
    </message>
    <message>
        <source>ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ いいえ → ビット%6 は 0 に確定</source>
        <translation>Step %1/%2: trial code %3. Input %5 ≥ threshold %4? No → bit %6 is cleared to 0</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 (逐次比較コードの最後のビットの符号を変えたもの) を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5 (the last bit of the successive-approximation code with its sign changed), rounded to single precision: ≥ 0? Is the output 1 or 0?</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5, rounded to single precision: ≥ 0? Is the output 1 or 0?</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 (逐次比較コードの最後のビットの符号を変えたもの) を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5 (the last bit of the successive-approximation code with its sign changed), rounded to single precision, is %6. %6 ≥ 0? Yes → output 1</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 (逐次比較コードの最後のビットの符号を変えたもの) を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5 (the last bit of the successive-approximation code with its sign changed), rounded to single precision, is %6. %6 ≥ 0? No → output 0</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5, rounded to single precision, is %6. %6 ≥ 0? Yes → output 1</translation>
    </message>
    <message>
        <source>サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0</source>
        <translation>Cycle %1/%2: integrator %3 + input %4 − feedback %5, rounded to single precision, is %6. %6 ≥ 0? No → output 0</translation>
    </message>
    <message>
        <source>○ 正解 (あなたの答え %1、正解 %2)：%3</source>
        <translation>✓ Correct (your answer: %1, right answer: %2): %3</translation>
    </message>
    <message>
        <source>× 不正解 (あなたの答え %1、正解 %2)：%3</source>
        <translation>✗ Wrong (your answer: %1, right answer: %2): %3</translation>
    </message>
    <message>
        <source>終了：%1 段階をすべて見ました</source>
        <translation>Finished: you have seen all %1 stages</translation>
    </message>
    <message>
        <source>終了：%1。全問正解です</source>
        <translation>Finished: %1. Every answer is right.</translation>
    </message>
    <message>
        <source>終了：%1。間違えた問題：%2</source>
        <translation>Finished: %1. Questions missed: %2</translation>
    </message>
    <message>
        <source>入力電圧を数として読める形 (例：0.3) で入れると、レッスンがステップ 1 から始まります。</source>
        <translation>Enter the input voltage as a number (for example 0.3) and the lesson starts at step 1.</translation>
    </message>
    <message>
        <source>サイクル %1/%2 (リセットから始めるので、帰還はまだありません)：積分器 %3 + 入力 %4 を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？</source>
        <translation>Cycle %1/%2 (started from reset, so nothing is fed back yet): integrator %3 + input %4, rounded to single precision: ≥ 0? Is the output 1 or 0?</translation>
    </message>
    <message>
        <source>サイクル %1/%2 (リセットから始めるので、帰還はまだありません)：積分器 %3 + 入力 %4 を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1</source>
        <translation>Cycle %1/%2 (started from reset, so nothing is fed back yet): integrator %3 + input %4, rounded to single precision, is %6. %6 ≥ 0? Yes → output 1</translation>
    </message>
    <message>
        <source>サイクル %1/%2 (リセットから始めるので、帰還はまだありません)：積分器 %3 + 入力 %4 を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0</source>
        <translation>Cycle %1/%2 (started from reset, so nothing is fed back yet): integrator %3 + input %4, rounded to single precision, is %6. %6 ≥ 0? No → output 0</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>最初の比較のしきい値を求めて、下の欄に入れてください。</source>
        <translation>Work out the first comparison&apos;s threshold and type it into the box below.</translation>
    </message>
    <message>
        <source>○ 正解 (あなたの答え %1、しきい値 %2)</source>
        <translation>✓ Correct (your answer: %1, threshold: %2)</translation>
    </message>
    <message>
        <source>× 不正解 (あなたの答え %1、しきい値 %2)</source>
        <translation>✗ Wrong (your answer: %1, threshold: %2)</translation>
    </message>
    <message>
        <source>ステップ %1/%2：試行コード %3 のしきい値はいくつですか？ 分数 (例：3/8) か小数で入れて、Enter を押してください。</source>
        <translation>Step %1/%2: what is the threshold of trial code %3? Type it as a fraction (such as 3/8) or a decimal and press Enter.</translation>
    </message>
    <message>
        <source>%1。サイクル %2〜%3 は問わずに、計算した値を表に示しています</source>
        <translation>%1 Cycles %2 to %3 were not asked: the table shows them worked out.</translation>
    </message>
    <message>
        <source>%1 のしきい値</source>
        <translation>%1&apos;s threshold</translation>
    </message>
</context>
<context>
    <name>explanation::resolution</name>
    <message>
        <source>入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の誤差の最大は 1/m の %2 倍以下です。</source>
        <translation>Over the inputs k/1024 (k = 0 to 1024), all %1 of them, the largest delta-sigma error after m cycles is, as a multiple of 1/m, at most %2.</translation>
    </message>
    <message>
        <source>入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の誤差の最大は 1/m の %2 倍以下です。1/m を超えるのは逐次比較のコードが 1 で終わる入力で、サイクル 1 がその残った 1 を積分器に足すためです。帰還 0 から始まる入力はどれも 1/m 以下です。</source>
        <translation>Over the inputs k/1024 (k = 0 to 1024), all %1 of them, the largest delta-sigma error after m cycles is, as a multiple of 1/m, at most %2. It exceeds 1/m only for inputs whose successive-approximation code ends in 1, because cycle 1 adds that leftover 1 to the integrator. Every input that starts from feedback 0 stays within 1/m.</translation>
    </message>
    <message>
        <source>逐次比較型の誤差は 1 ステップごとに半分 (2&lt;sup&gt;−k&lt;/sup&gt;) になり、%1 ステップで 2&lt;sup&gt;−%1&lt;/sup&gt; 以下になります。ΔΣ型の平均の誤差は 1/m でしか減らないので、%1 ビットに並ぶには平均するだけで約 %2 サイクルかかります。この入力の誤差は %1 ステップ後 %3、%4 サイクル後 %5 です。</source>
        <translation>The successive-approximation error halves with each 1-bit step (2&lt;sup&gt;−k&lt;/sup&gt;): in %1 steps it falls to 2&lt;sup&gt;−%1&lt;/sup&gt; or below. The delta-sigma average&apos;s error falls only as 1/m, so to match %1 bits plain averaging needs about %2 cycles. For this input the error after %1 steps is %3, and after %4 cycles %5.</translation>
    </message>
</context>
<context>
    <name>explanation::results</name>
    <message>
        <source>逐次比較型は %1 ステップで 1/%2 の刻みまで、ΔΣ型は %3 サイクルで 1/%3 の刻みまで入力に近づきます。</source>
        <translation>In %1 steps the successive-approximation converter comes within a resolution of 1/%2 of the input; in %3 cycles the delta-sigma converter comes within 1/%3.</translation>
    </message>
    <message>
        <source>最終コード (A-D変換値)：%1 = %2 = %3</source>
        <translation>Final code (A-D conversion result): %1 = %2 = %3</translation>
    </message>
    <message>
        <source>ビットストリーム：%1 (1 の数 %2)</source>
        <translation>Bit stream: %1 (1 bits: %2)</translation>
    </message>
    <message>
        <source>リセット (最初の帰還 0) から始めた場合のビットストリーム：%1 (1 の数 %2)</source>
        <translation>Bit stream starting from reset (first feedback 0): %1 (1 bits: %2)</translation>
    </message>
</context>
<context>
    <name>explanation::sections</name>
    <message>
        <source>A-D変換器は、入力電圧 (フルスケール 1) をディジタルのコードに変えます。入れた数は、まず計算機の単精度の浮動小数点数に丸められます。以下の計算はすべてこの丸めた値で行います。</source>
        <translation>An A-D converter turns an input voltage (full scale 1) into a digital code. The number you enter is first rounded to the computer&apos;s single-precision floating-point number, and every calculation below uses this rounded value.</translation>
    </message>
    <message>
        <source>逐次比較型は、上の桁から 1 ビットずつコードを決めます。各ステップでそのビットを 1 にした試行コードをD-A変換してしきい値を作り、入力 ≥ しきい値 なら 1 に、そうでなければ 0 に確定します。N ステップで N ビットのコードが決まります。</source>
        <translation>The successive-approximation converter decides the code 1 bit at a time, from the most significant bit down. At each step the DAC turns a trial code with that bit set to 1 into a threshold; if input ≥ threshold the bit is kept at 1, otherwise it is cleared to 0. After N steps the N-bit code is complete.</translation>
    </message>
    <message>
        <source>ΔΣ型は、サイクルごとに、入力から帰還 (前の出力ビットが 1 なら 1、0 なら 0) を引いた値を積分器に足していきます。積分器の値が 0 以上なら出力ビットは 1 です。出力の 1 の割合 (1 の数÷サイクル数) が入力電圧の推定値になります。</source>
        <translation>At every cycle the delta-sigma converter adds to its integrator the input minus the feedback (1 if the previous output bit was 1, 0 if it was 0). When the integrator&apos;s value is 0 or more, the output bit is 1. The fraction of output bits that are 1 (count of 1 bits ÷ cycles) is the estimate of the input voltage.</translation>
    </message>
    <message>
        <source>メインウィンドウの最後の「Step」の行は、最後の判定の前の試行コード %1 です。最終コードは最後の判定のあとの %2 なので、最後のビットが 0 に確定したときは両者が違って見えます。</source>
        <translation>The last &quot;Step&quot; line of the main window is the trial code %1, before the last decision. The final code is %2, after the last decision, so when the last bit is cleared to 0 the two differ.</translation>
    </message>
    <message>
        <source>サイクル 1 の帰還は、逐次比較のコード %1 の最下位ビット %2 がレジスタに残ったものです。実際の変調器はリセット (帰還 0) から始まります。「リセットからのストリームも表示」で両方を比べられます。</source>
        <translation>The feedback of cycle 1 is left over in the register from the successive-approximation code %1: its least significant bit %2. A real modulator starts from reset (feedback 0). &quot;Also show the stream from reset&quot; compares the two.</translation>
    </message>
    <message>
        <source>2 つの方式の推定値を並べ、入力との差 (誤差) を比べます。逐次比較型の誤差は量子化誤差、ΔΣ型の誤差はビットの平均の誤差です。逐次比較型はステップを 1 つ増やすと刻みが半分になり、ΔΣ型はサイクルを増やすほど刻みが細かくなります。</source>
        <translation>Here the 2 converters&apos; estimates stand side by side, each with its difference from the input (its error). The successive-approximation converter&apos;s error is a quantisation error; the delta-sigma converter&apos;s is the error of an average of bits. Adding 1 step halves the successive-approximation converter&apos;s step size; the delta-sigma converter&apos;s steps grow finer the more cycles it runs.</translation>
    </message>
    <message>
        <source>このストリームは、実際の変調器と同じくリセット (積分器 0、最初のビットの前の帰還なし) から始めています。メインウィンドウは、逐次比較のコード %1 の最下位ビット %2 をサイクル 1 の帰還に使います。</source>
        <translation>This stream starts from reset, as a real modulator does: integrator 0, nothing fed back before the first bit. The main window uses the least significant bit %2 of the successive-approximation code %1 as cycle 1&apos;s feedback.</translation>
    </message>
</context>
<context>
    <name>explanation::tables</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 (逐次比較のコード %2 の最下位ビット %3 が残ったもの)</source>
        <translation>%1 (left over from the successive-approximation code %2: its least significant bit %3)</translation>
    </message>
    <message>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>試行コード (2進)</source>
        <translation>Trial code (base 2)</translation>
    </message>
    <message>
        <source>試行コード (10進)</source>
        <translation>Trial code (base 10)</translation>
    </message>
    <message>
        <source>しきい値 (10進)</source>
        <translation>Threshold (base 10)</translation>
    </message>
    <message>
        <source>しきい値 (分数)</source>
        <translation>Threshold (fraction)</translation>
    </message>
    <message>
        <source>入力 ≥ しきい値？</source>
        <translation>Input ≥ threshold?</translation>
    </message>
    <message>
        <source>ビット</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>1 に確定</source>
        <translation>Kept at 1</translation>
    </message>
    <message>
        <source>0 に確定</source>
        <translation>Cleared to 0</translation>
    </message>
    <message>
        <source>サイクル</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>帰還</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>積分器の値 (更新前)</source>
        <translation>Integrator (before update)</translation>
    </message>
    <message>
        <source>積分器の値 (更新後)</source>
        <translation>Integrator (after update)</translation>
    </message>
    <message>
        <source>出力ビット</source>
        <translation>Output bit</translation>
    </message>
    <message>
        <source>1 の数</source>
        <translation>Count of 1 bits</translation>
    </message>
    <message>
        <source>1 の割合 (1 の数÷サイクル数)</source>
        <translation>Fraction of 1 bits (1 bits ÷ cycles)</translation>
    </message>
    <message>
        <source>誤差 (1 の割合 − 入力)</source>
        <translation>Error (fraction of 1 bits − input)</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>推定値</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ΔΣ型 (1 の数÷サイクル数)</source>
        <translation>Delta-sigma (1 bits ÷ cycles)</translation>
    </message>
    <message>
        <source>%1 (%2 以上 %3 未満)</source>
        <translation>%1 (%2 ≤ input &lt; %3)</translation>
    </message>
    <message>
        <source>%1〜%2 (%3 以上 %4 未満)</source>
        <translation>%1 to %2 (%3 ≤ input &lt; %4)</translation>
    </message>
    <message>
        <source>残りの候補コード (入力の範囲)</source>
        <translation>Codes still possible (input range)</translation>
    </message>
    <message>
        <source>誤差 (推定値 − 入力)</source>
        <translation>Error (estimate − input)</translation>
    </message>
    <message>
        <source>逐次比較型 (コード/%1)</source>
        <translation>Successive approximation (code/%1)</translation>
    </message>
    <message>
        <source>%1 (リセットから、帰還はまだありません)</source>
        <translation>%1 (from reset: nothing fed back yet)</translation>
    </message>
</context>
<context>
    <name>forms::ClassroomDisplay</name>
    <message>
        <source>授業用表示</source>
        <translation>Classroom display</translation>
    </message>
    <message>
        <source>授業用表示 (大きな文字、太い線、読みやすい数)</source>
        <translation>Classroom display (large text, wide lines, numbers easy to read)</translation>
    </message>
    <message>
        <source>教室の後ろの席からも読める大きな文字と太い線で表示します。解説とレッスンの値は小数第 4 位まで (しきい値は入力と区別できる桁まで) で示します。</source>
        <translation>Large text and wide lines that the back row of a classroom can read. The explanation and the lesson show values to four decimals (thresholds to as many as tell them from the input).</translation>
    </message>
</context>
<context>
    <name>forms::FormServices</name>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。
%2</source>
        <translation>Could not save &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>印刷を始められませんでした。</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>forms::refusal</name>
    <message>
        <source>入力電圧が入力されていません。</source>
        <translation>No input voltage has been entered.</translation>
    </message>
    <message>
        <source>数値が大きすぎます（単精度の範囲を超えています）。</source>
        <translation>The number is too large (beyond the range of single precision).</translation>
    </message>
    <message>
        <source>文字コードが正しくありません（UTF-8 として読めません）。</source>
        <translation>The characters are not valid (they cannot be read as UTF-8).</translation>
    </message>
    <message>
        <source>文字数が多すぎます（入力欄に入るのは %1 文字までです）。</source>
        <translation>The text is too long (the input box holds at most %1 characters).</translation>
    </message>
    <message>
        <source>数値ではありません。</source>
        <translation>This is not a number.</translation>
    </message>
    <message>
        <source>「%1」は使えません。
%2</source>
        <translation>&quot;%1&quot; cannot be used.
%2</translation>
    </message>
</context>
<context>
    <name>handout::block_diagram</name>
    <message>
        <source>ブロック図：逐次比較型、最後のステップ</source>
        <translation>Block diagram: successive approximation, last step</translation>
    </message>
    <message>
        <source>ブロック図：ΔΣ型、最後のサイクル</source>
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
    <message>
        <source>左の画面はメインウィンドウのボタンを押したところです。メインウィンドウの ΔΣ型は、逐次比較のコードの最下位ビットをサイクル 1 の帰還として始めます。</source>
        <translation>The picture on the left is the main window after its button is pressed. The main window&apos;s delta-sigma converter takes the successive-approximation code&apos;s last bit as the feedback of cycle 1.</translation>
    </message>
</context>
<context>
    <name>handout::heading</name>
    <message>
        <source>%1&#x3000;入力電圧 %2</source>
        <translation>%1  Input voltage %2</translation>
    </message>
    <message>
        <source>逐次比較型 %1 ビット・ΔΣ型 %2 サイクル</source>
        <translation>Successive approximation %1 bits, delta-sigma %2 cycles</translation>
    </message>
    <message>
        <source>入力 %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>%1&#x3000;入力 %2</source>
        <translation>%1, input %2</translation>
    </message>
    <message>
        <source>ΔΣ型はリセットから始めます (積分器の値 0、サイクル 1 の帰還 0)。</source>
        <translation>The delta-sigma stream starts from reset (integrator 0, cycle 1&apos;s feedback 0).</translation>
    </message>
    <message>
        <source>ΔΣ型はメインウィンドウと同じく、逐次比較のコードの最下位ビットをサイクル 1 の帰還として始めます。</source>
        <translation>As in the main window, the delta-sigma stream takes the successive-approximation code&apos;s last bit as the feedback of cycle 1.</translation>
    </message>
</context>
<context>
    <name>handout::pages</name>
    <message>
        <source>%1 — %2 / %3</source>
        <translation>%1 — %2 / %3</translation>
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
    <name>handout::tables</name>
    <message>
        <source>正確な値</source>
        <translation>Exact values</translation>
    </message>
    <message>
        <source>%1〜%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>候補コード</source>
        <translation>Codes still possible</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>逐次比較型 (最終コード ÷ %1)</source>
        <translation>Successive approximation (final code ÷ %1)</translation>
    </message>
    <message>
        <source>ΔΣ型 (1 の数 ÷ サイクル数)</source>
        <translation>Delta-sigma (1 bits ÷ cycles)</translation>
    </message>
    <message>
        <source>単精度の正確な値</source>
        <translation>Exact single-precision value</translation>
    </message>
    <message>
        <source>入力のビット列</source>
        <translation>Input&apos;s bits</translation>
    </message>
    <message>
        <source>しきい値 (ステップ %1)</source>
        <translation>Threshold (step %1)</translation>
    </message>
    <message>
        <source>積分器の値 (サイクル %1、更新後)</source>
        <translation>Integrator (cycle %1, after update)</translation>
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
        <source>Kelvasto ワークシート</source>
        <translation>Kelvasto worksheet</translation>
    </message>
    <message>
        <source>リセットから始めるので、サイクル 1 の帰還は 0、積分器の値 (更新前) は 0</source>
        <translation>The stream starts from reset: in cycle 1 the feedback is 0 and the integrator (before update) is 0</translation>
    </message>
    <message>
        <source>しきい値 = 試行コード ÷ %1 (%2 ビット)</source>
        <translation>Threshold = trial code ÷ %1 (%2 bits)</translation>
    </message>
    <message>
        <source>入力 ≥ しきい値 なら試行ビットは 1 に確定、そうでなければ 0 に確定</source>
        <translation>If input ≥ threshold, the trial bit is kept at 1; otherwise it is cleared to 0</translation>
    </message>
    <message>
        <source>積分器の値 (更新後) = 積分器の値 (更新前) + 入力 − 帰還</source>
        <translation>Integrator (after update) = integrator (before update) + input − feedback</translation>
    </message>
    <message>
        <source>帰還は前のサイクルの出力ビットが 1 なら 1、0 なら 0</source>
        <translation>The feedback is 1 if the previous cycle&apos;s output bit is 1, 0 if it is 0</translation>
    </message>
    <message>
        <source>積分器の値 (更新後) ≥ 0 なら出力ビットは 1、そうでなければ 0</source>
        <translation>If integrator (after update) ≥ 0, the output bit is 1, otherwise 0</translation>
    </message>
    <message>
        <source>積分器の値は小数第 5 位を四捨五入して第 4 位まで書く。0 に丸まっても符号は残す (-0.0000 なら出力ビットは 0、0.0000 なら 1)</source>
        <translation>Round integrators half up at decimal 5, to 4 decimals. Keep the sign where they round to 0 (-0.0000 means output bit 0, 0.0000 means 1)</translation>
    </message>
    <message>
        <source>学年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>組</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>氏名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>逐次比較の最終コード (2進)</source>
        <translation>Successive-approximation final code (base 2)</translation>
    </message>
    <message>
        <source>ΔΣ型のビットストリーム</source>
        <translation>Delta-sigma bit stream</translation>
    </message>
    <message>
        <source>逐次比較型の推定 (最終コード ÷ %1)</source>
        <translation>Successive-approximation estimate (final code ÷ %1)</translation>
    </message>
    <message>
        <source>ΔΣ型の推定 (1 の数 ÷ サイクル数)</source>
        <translation>Delta-sigma estimate (1 bits ÷ cycles)</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>メインウィンドウと同じく、サイクル 1 の帰還は逐次比較のコードの最下位ビットが残ったもの。最下位ビットが 1 なら -1 (入力に 1 を足す)、0 なら 0。積分器の値 (更新前) は 0</source>
        <translation>As in the main window, the feedback of cycle 1 is the successive-approximation code&apos;s leftover last bit: -1 if that bit is 1 (1 is added to the input), 0 if it is 0. The integrator (before update) is 0</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPanel</name>
    <message>
        <source>レッスン</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>1 ステップずつ表示</source>
        <translation>Show one step at a time</translation>
    </message>
    <message>
        <source>予想モード</source>
        <translation>Predict mode</translation>
    </message>
    <message>
        <source>しきい値も自分で求める</source>
        <translation>Work out the threshold too</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>答え 1</source>
        <translation>Answer 1</translation>
    </message>
    <message>
        <source>答え 0</source>
        <translation>Answer 0</translation>
    </message>
    <message>
        <source>先に「1」か「0」で答えてください。%1</source>
        <translation>Answer &quot;1&quot; or &quot;0&quot; first. %1</translation>
    </message>
    <message>
        <source>キー：%1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>メインウィンドウと同じ始め方</source>
        <translation>Start as the main window does</translation>
    </message>
    <message>
        <source>しきい値を答える</source>
        <translation>Answer the threshold</translation>
    </message>
    <message>
        <source>新しいレッスンを始める</source>
        <translation>Start a new lesson</translation>
    </message>
    <message>
        <source>今のレッスンを続ける</source>
        <translation>Go on with this lesson</translation>
    </message>
    <message>
        <source>予想モードで、比較のしきい値を試行コードから求めて入れてもらってから、ビットを答えてもらいます。</source>
        <translation>In predict mode, each comparison first asks for its threshold, worked out from the trial code and typed, then for the bit.</translation>
    </message>
    <message>
        <source>質問するサイクル数</source>
        <translation>Cycles asked</translation>
    </message>
    <message>
        <source>これより後のサイクルは、最後に計算した値を表に示します</source>
        <translation>Later cycles are not asked: the table shows them worked out at the end</translation>
    </message>
    <message>
        <source>ΔΣ型を逐次比較コードの最後のビットから始める (メインウィンドウと同じ)</source>
        <translation>Start the delta-sigma stream from the successive-approximation code&apos;s last bit (as the main window does)</translation>
    </message>
    <message>
        <source>オフのときは、実際の変調器と同じくリセット (積分器 0、最初のビットの前の帰還なし) から始めます</source>
        <translation>Off: the stream starts from reset, as a real modulator does (integrator 0, nothing fed back before the first bit)</translation>
    </message>
    <message>
        <source>しきい値の答え</source>
        <translation>Threshold answer</translation>
    </message>
    <message>
        <source>例：3/8</source>
        <translation>such as 3/8</translation>
    </message>
    <message>
        <source>キー：Enter</source>
        <translation>Key: Enter</translation>
    </message>
    <message>
        <source>質問するサイクル数：</source>
        <translation>Cycles asked:</translation>
    </message>
    <message>
        <source>しきい値：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>先にしきい値を答えてください。%1</source>
        <translation>Answer the threshold first. %1</translation>
    </message>
    <message>
        <source>分数 (例：3/8) か小数 (例：0.375) で入れてください。%1</source>
        <translation>Type a fraction (such as 3/8) or a decimal (such as 0.375). %1</translation>
    </message>
    <message>
        <source>入力や設定が変わりました。新しいレッスンを始めると、最初からになります。今のレッスンを続けると、元の入力と設定に戻ります。</source>
        <translation>The input or a setting changed. A new lesson starts from the beginning; going on with this lesson puts the input and settings back.</translation>
    </message>
</context>
<context>
    <name>oversampling::SignalWindow</name>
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
        <source>変換器</source>
        <translation>Converters</translation>
    </message>
    <message>
        <source>フィルタと表示</source>
        <translation>Filters and view</translation>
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
        <source>%1 に保存しました</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>= %1/%2 クロック</source>
        <translation>= %1/%2 of the clock</translation>
    </message>
    <message>
        <source> %1 %2 はサイクル数 %3 では使えないので、%4 を使います。</source>
        <translation> %1 %2 is more than %3 cycles allow: %4 is used.</translation>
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
    <message>
        <source>表示する図</source>
        <translation>Plot shown</translation>
    </message>
    <message>
        <source> ビット列はサイクル %1 から最後まですべて %2 です。同じビットが続くだけで、アイドルトーンではありません。</source>
        <translation> From cycle %1 to the end every bit is %2: the same bit over and over, not an idle tone.</translation>
    </message>
    <message>
        <source> サイクル %1 から過負荷です。積分器の大きさが %2 を超え (最大はサイクル %3 の %4)、ビット列は入力を表していません。</source>
        <translation> The modulator overloads from cycle %1: an integrator&apos;s magnitude exceeds %2 (the largest is %4, at cycle %3), and the bit stream no longer stands for the input.</translation>
    </message>
    <message>
        <source>SQNR と振幅</source>
        <translation>SQNR and amplitude</translation>
    </message>
    <message>
        <source> sinc² 間引きフィルタの出力を %1 クロックごとに取った標本 (クロックの 1/%1 の速さ) の帯域内 SQNR は %2 dB です。</source>
        <translation> The samples of the sinc² decimation filter&apos;s output taken every %1 clocks (at 1/%1 of the clock rate) have an in-band SQNR of %2 dB.</translation>
    </message>
    <message>
        <source>入力と、ΔΣ 変調器のビット列を平均して戻した信号を重ねた図で、平均すると量子化雑音が減り、戻した信号が入力に重なることを確かめましょう。</source>
        <translation>The input, with the signal recovered by averaging the ΔΣ modulator&apos;s bit stream drawn over it: averaging lowers the quantisation noise, so check that the recovered signal lies on the input.</translation>
    </message>
    <message>
        <source>ΔΣ 変調器の積分器の値と出力ビットをサイクルごとに描いた図で、入力が大きいところほど出力ビットに 1 が多く並ぶことを見ましょう。</source>
        <translation>The ΔΣ modulator&apos;s integrators and output bits at each cycle: see how the output bits hold more 1s where the input is larger.</translation>
    </message>
    <message>
        <source>ビット列の周波数ごとの強さを周波数ビン (周波数を細かく区切った区間) ごとに描いた図で、量子化雑音が低い周波数では小さく、高い周波数へ押しやられていること (ノイズシェーピング) を見ましょう。</source>
        <translation>How strong the bit stream is at each frequency, drawn for each frequency bin (a narrow slice of the frequency axis): see how the quantisation noise is small at low frequencies and pushed up to high ones (noise shaping).</translation>
    </message>
    <message>
        <source>オーバーサンプリング比 (OSR) ごとの帯域内 SQNR を描いた図で、OSR を 2 倍にするごとに SQNR がどれだけ上がるかを 1 次と 2 次で比べましょう。</source>
        <translation>The in-band SQNR at each oversampling ratio (OSR): compare how much the SQNR rises each time the OSR doubles, first-order against second-order.</translation>
    </message>
    <message>
        <source>入力の振幅ごとの帯域内 SQNR を描いた図で、振幅とともに SQNR が上がり、振幅が大きすぎると変調器が過負荷になって SQNR が下がることを見ましょう。</source>
        <translation>The in-band SQNR at each amplitude of the input: see how the SQNR rises with the amplitude, and falls once the amplitude is so large that the modulator overloads.</translation>
    </message>
    <message>
        <source>形：</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>振幅：</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>中心：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>周期数：</source>
        <translation>Periods:</translation>
    </message>
    <message>
        <source>サイクル数：</source>
        <translation>Cycles:</translation>
    </message>
    <message>
        <source>ΔΣ の次数：</source>
        <translation>ΔΣ order:</translation>
    </message>
    <message>
        <source>OSR：</source>
        <translation>OSR:</translation>
    </message>
    <message>
        <source>逐次比較のビット数：</source>
        <translation>Successive-approximation bits:</translation>
    </message>
    <message>
        <source>移動平均の長さ：</source>
        <translation>Moving average length:</translation>
    </message>
    <message>
        <source>sinc² の長さ：</source>
        <translation>sinc² length:</translation>
    </message>
    <message>
        <source>表示するサイクル数：</source>
        <translation>Cycles shown:</translation>
    </message>
    <message>
        <source>拡大：</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>保存できませんでした：%1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>%1の ΔΣ 変調器、OSR %2。入力が動かないのでトーンがなく、帯域内の信号対量子化雑音比 (SQNR) はありません</source>
        <translation>The %1 ΔΣ modulator at OSR %2: the input does not move, so there is no tone and no in-band signal-to-quantisation-noise ratio (SQNR)</translation>
    </message>
    <message>
        <source>%1の ΔΣ 変調器、OSR %2。帯域内の信号対量子化雑音比 (SQNR) は %3 dB (逐次比較型 %4 ビットは理想で %5 dB)</source>
        <translation>The %1 ΔΣ modulator at OSR %2: in-band signal-to-quantisation-noise ratio (SQNR) %3 dB (an ideal %4-bit successive-approximation converter: %5 dB)</translation>
    </message>
    <message>
        <source>%1の ΔΣ 変調器、OSR %2。帯域内の信号対量子化雑音比 (SQNR) は、動く入力で、その最も低い周波数が信号帯域に入るときだけ求められます</source>
        <translation>The %1 ΔΣ modulator at OSR %2: the in-band signal-to-quantisation-noise ratio (SQNR) is measured only for an input that moves whose lowest frequency lies in the signal band</translation>
    </message>
    <message>
        <source>逐次比較型は入力を %1 クロックごとに取り込みます。%2 回の比較に %2 クロック、次の標本を取るのに 1 クロックかかります。各コードは変換の終わるクロック、標本の %1 クロック後から示します。</source>
        <translation>The successive-approximation converter takes the input every %1 clocks: %2 clocks for its %2 comparisons, 1 clock to take the next sample. Each code is drawn from the clock its conversion ends, %1 clocks after its sample.</translation>
    </message>
    <message>
        <source>教科書の線は、正弦波の電力 A&lt;sup&gt;2&lt;/sup&gt;/2 を、電力 1/12 の白色の量子化雑音を |1−z&lt;sup&gt;−1&lt;/sup&gt;|&lt;sup&gt;2L&lt;/sup&gt; で整形して (ノイズシェーピング) 帯域内で足した (1/12)·π&lt;sup&gt;2L&lt;/sup&gt;/(2L+1)·R&lt;sup&gt;−(2L+1)&lt;/sup&gt; で割ったものです。実際の 1 ビット変調器の量子化雑音は入力と積分器で決まり白色ではないので、この線形モデルから外れます。2 次の測定は線より数 dB 下に、ゆっくり動く入力の 1 次は線より上に来ます。</source>
        <translation>The textbook line is the sine&apos;s power A&lt;sup&gt;2&lt;/sup&gt;/2 over a white quantisation noise of power 1/12 shaped by |1−z&lt;sup&gt;−1&lt;/sup&gt;|&lt;sup&gt;2L&lt;/sup&gt; (noise shaping) and summed over the band, (1/12)·π&lt;sup&gt;2L&lt;/sup&gt;/(2L+1)·R&lt;sup&gt;−(2L+1)&lt;/sup&gt;. A real one-bit modulator&apos;s quantisation noise is set by its input and its integrators and is not white, so it leaves this linear model: the measured second-order points lie a few dB below the line, and the first-order ones above it for a slowly moving input.</translation>
    </message>
    <message>
        <source> ビット列はサイクル %1 から %2 サイクルごとに同じパターンを繰り返します (アイドルトーン)。スペクトルには量子化雑音の代わりにトーン (線スペクトル) が立ちます。</source>
        <translation> From cycle %1 the bit stream repeats the same pattern every %2 cycles (idle tones): the spectrum shows tones (spectral lines) instead of quantisation noise.</translation>
    </message>
    <message>
        <source> 理想の雑音伝達曲線 |1−z&lt;sup&gt;−1&lt;/sup&gt;|&lt;sup&gt;%1&lt;/sup&gt; は電力 1/12 の白色の量子化雑音を整形したもの (ノイズシェーピング) で、ずらさずに描いてあります。クロックの 1/%2 以下の周波数ビン (スペクトルの 1 本ずつの周波数の区間。トーンを除く) で、測定 − 理想は平均 %3 dB です。</source>
        <translation> The ideal noise-transfer curve |1−z&lt;sup&gt;−1&lt;/sup&gt;|&lt;sup&gt;%1&lt;/sup&gt; is a white quantisation noise of power 1/12 so shaped (noise shaping), drawn unshifted: in the frequency bins (the slices of frequency the spectrum is measured in) up to 1/%2 of the clock, the tone left out, measured − ideal is %3 dB on average.</translation>
    </message>
    <message>
        <source>表示する図：</source>
        <translation>Plot shown:</translation>
    </message>
</context>
<context>
    <name>signal_ui::plots</name>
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
        <source>値 (フルスケール 1)</source>
        <translation>Value (full scale 1)</translation>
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
        <source>スペクトルはありません</source>
        <translation>There is no spectrum</translation>
    </message>
    <message>
        <source>振幅 %1 の入力は動かず、トーンがないので帯域内 SQNR はありません</source>
        <translation>The input of amplitude %1 does not move: with no tone there is no in-band SQNR</translation>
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
        <translation>Measured, first-order</translation>
    </message>
    <message>
        <source>測定 2 次</source>
        <translation>Measured, second-order</translation>
    </message>
    <message>
        <source>教科書 1 次</source>
        <translation>Textbook, first-order</translation>
    </message>
    <message>
        <source>教科書 2 次</source>
        <translation>Textbook, second-order</translation>
    </message>
    <message>
        <source>逐次比較</source>
        <translation>Successive approximation</translation>
    </message>
    <message>
        <source>OSR %1 の帯域内 SQNR %2 dB</source>
        <translation>In-band SQNR at OSR %1: %2 dB</translation>
    </message>
    <message>
        <source>過負荷の始まり</source>
        <translation>overload begins</translation>
    </message>
    <message>
        <source>帯域内 SQNR と入力の振幅</source>
        <translation>In-band SQNR against the input&apos;s amplitude</translation>
    </message>
    <message>
        <source>入力の振幅 (dBFS)</source>
        <translation>Input amplitude (dBFS)</translation>
    </message>
    <message>
        <source>一定の入力には振幅がないので、振幅に対する SQNR はありません</source>
        <translation>A constant input has no amplitude, so there is no SQNR against the amplitude</translation>
    </message>
    <message>
        <source>OSR %1 の帯域内 SQNR を入力の振幅 %2 dBFS から 0 dBFS (振幅 0.5) まで、1 次と 2 次で。%3</source>
        <translation>The in-band SQNR at OSR %1 against the input&apos;s amplitude from %2 dBFS up to 0 dBFS (amplitude 0.5), first-order and second-order. %3</translation>
    </message>
    <message>
        <source>1 次が追従する最大振幅</source>
        <translation>Largest amplitude followed, first-order</translation>
    </message>
    <message>
        <source>2 次が追従する最大振幅</source>
        <translation>Largest amplitude followed, second-order</translation>
    </message>
    <message>
        <source>sinc² 間引きフィルタ</source>
        <translation>sinc² decimation filter</translation>
    </message>
    <message>
        <source>間引いた出力 (OSR クロックごと)</source>
        <translation>Decimated output (every OSR clocks)</translation>
    </message>
    <message>
        <source>間引いた出力の SQNR %1 dB</source>
        <translation>decimated output: SQNR %1 dB</translation>
    </message>
    <message>
        <source>サイクル %1 から %2：入力 %3 から %4、移動平均 (長さ %5) と sinc² (長さ %6) で戻した信号、%7 ビットの逐次比較型が %8 サイクルごとに取った値の保持</source>
        <translation>Cycles %1 to %2: the input from %3 to %4, the signal recovered by the moving average (length %5) and the sinc² filter (length %6), and the values the %7-bit successive-approximation converter took every %8 cycles, held</translation>
    </message>
    <message>
        <source>サイクル %1 から %2 の%3の変調器の積分器と出力ビット。積分器の大きさが %4 を超えて過負荷になるサイクル %5 に印</source>
        <translation>Cycles %1 to %2: the integrators and output bits of the %3 modulator, with a mark at cycle %5, where an integrator&apos;s magnitude exceeds %4 and the modulator overloads</translation>
    </message>
    <message>
        <source>サイクル %1 から %2：%3の変調器の積分器と出力ビット、%4 サイクルごとに繰り返すパターンの始まりに印</source>
        <translation>Cycles %1 to %2: the integrators and output bits of the %3 modulator, with a mark where the pattern repeating every %4 cycles starts</translation>
    </message>
    <message>
        <source>サイクル %1 から %2：%3の変調器の積分器と出力ビット</source>
        <translation>Cycles %1 to %2: the integrators and output bits of the %3 modulator</translation>
    </message>
    <message>
        <source>%1の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線はずらさずに重ね、測定 − 理想は平均 %2 dB。OSR %3 の信号帯域、帯域内 SQNR %4 dB</source>
        <translation>Spectrum of the %1 modulator&apos;s bit stream on a logarithmic frequency axis. The ideal noise-transfer curve is drawn over it unshifted, measured − ideal %2 dB on average. The signal band of OSR %3, in-band SQNR %4 dB</translation>
    </message>
    <message>
        <source>%1の変調器のビット列のスペクトル、対数の周波数軸。理想の雑音伝達曲線はずらさずに重ね、測定 − 理想は平均 %2 dB。OSR %3 の信号帯域</source>
        <translation>Spectrum of the %1 modulator&apos;s bit stream on a logarithmic frequency axis. The ideal noise-transfer curve is drawn over it unshifted, measured − ideal %2 dB on average. The signal band of OSR %3</translation>
    </message>
    <message>
        <source>%1は OSR %2 で %3 dB から OSR %4 で %5 dB、</source>
        <translation>%1 from %3 dB at OSR %2 to %5 dB at OSR %4, </translation>
    </message>
    <message>
        <source>振幅 %1 の帯域内 SQNR は、%2逐次比較型 %3 ビットは %4 dB</source>
        <translation>In-band SQNR at amplitude %1: %2the %3-bit successive-approximation converter %4 dB</translation>
    </message>
    <message>
        <source>1 次</source>
        <translation>first-order</translation>
    </message>
    <message>
        <source>2 次</source>
        <translation>second-order</translation>
    </message>
    <message>
        <source>%1が追従する最大振幅は %2 (%3 dBFS)。</source>
        <translation>The largest amplitude the %1 modulator follows is %2 (%3 dBFS). </translation>
    </message>
    <message>
        <source>%1は最も小さい振幅でも過負荷になります。</source>
        <translation>The %1 modulator overloads even at the smallest amplitude. </translation>
    </message>
</context>
<context>
    <name>terminal::catalogues</name>
    <message>
        <source>翻訳ファイル %1 がないか壊れているので、日本語で続けます</source>
        <translation>the catalogue %1 is missing or damaged; going on in Japanese</translation>
    </message>
    <message>
        <source>翻訳ファイル %1 が壊れているので使いません</source>
        <translation>the catalogue %1 is damaged and is not used</translation>
    </message>
</context>
<context>
    <name>terminal::desktop</name>
    <message>
        <source>%1 には %2 のモードがありません</source>
        <translation>%1 has no %2 mode</translation>
    </message>
</context>
<context>
    <name>terminal::documents</name>
    <message>
        <source>ビット数は 1 から 16、サイクル数は 1 から 4096 にしてください</source>
        <translation>bits must be 1 to 16 and cycles 1 to 4096</translation>
    </message>
</context>
<context>
    <name>terminal::figures</name>
    <message>
        <source>逐次比較型のプロット: 各ステップのしきい値</source>
        <translation>the successive-approximation plot: each step&apos;s threshold</translation>
    </message>
    <message>
        <source>ΔΣ型のプロット: 積分器の値、ビット、そこまでの平均</source>
        <translation>the delta-sigma plot: integrator, bits and running average</translation>
    </message>
    <message>
        <source>伝達特性 code/2^N と入力の位置</source>
        <translation>the transfer curve code/2^N with the input marked</translation>
    </message>
    <message>
        <source>逐次比較型のブロック図: --step K のステップ (なければ最後)</source>
        <translation>the successive-approximation block diagram at --step K (the last)</translation>
    </message>
    <message>
        <source>ΔΣ型のブロック図: --cycle K のサイクル (なければ最後)</source>
        <translation>the delta-sigma block diagram at --cycle K (the last)</translation>
    </message>
    <message>
        <source>各ステップ・各サイクルの後の誤差 (対数軸)</source>
        <translation>the error after each step and cycle on log axes</translation>
    </message>
    <message>
        <source>入力 k/1024 のうち最も大きい ΔΣ型の誤差</source>
        <translation>the worst delta-sigma error over the inputs k/1024</translation>
    </message>
    <message>
        <source>--figure: &apos;%1&apos; という図はありません (--figure list で一覧できます)</source>
        <translation>--figure: no figure named &apos;%1&apos;; --figure list names them</translation>
    </message>
    <message>
        <source>信号: 入力、ビット列から戻した信号、逐次比較型の保持</source>
        <translation>Signals: the input, the signal turned back from the bits, the successive-approximation converter&apos;s held steps</translation>
    </message>
    <message>
        <source>信号: 積分器と出力ビット</source>
        <translation>Signals: the integrators and the output bits</translation>
    </message>
    <message>
        <source>信号: ビット列のスペクトル、理想の雑音伝達、信号帯域</source>
        <translation>Signals: the bit stream&apos;s spectrum, the ideal noise transfer, the signal band</translation>
    </message>
    <message>
        <source>信号: 帯域内 SQNR とオーバーサンプリング比</source>
        <translation>Signals: the in-band SQNR against the oversampling ratio</translation>
    </message>
    <message>
        <source>信号: 帯域内 SQNR と入力の振幅、各次数が追従する最大振幅</source>
        <translation>Signals: in-band SQNR against the input&apos;s amplitude, the largest amplitude each order follows</translation>
    </message>
</context>
<context>
    <name>terminal::refusals</name>
    <message>
        <source>入力電圧が入力されていません</source>
        <translation>no input voltage was entered</translation>
    </message>
    <message>
        <source>数値が大きすぎます (単精度の範囲を超えています)</source>
        <translation>the number is too large for single precision</translation>
    </message>
    <message>
        <source>文字コードが正しくありません (UTF-8 として読めません)</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>文字数が多すぎます (入力欄に入るのは %1 文字までです)</source>
        <translation>the text is longer than the input box holds (%1 characters)</translation>
    </message>
    <message>
        <source>数値ではありません</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>terminal::saving</name>
    <message>
        <source>%1 を書き込めませんでした: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>FIFO、ソケット、デバイスには書き込みません</source>
        <translation>a FIFO, a socket or a device is not written to</translation>
    </message>
</context>
<context>
    <name>terminal::settings</name>
    <message>
        <source>設定ファイル %1 は大きすぎるので %2 に移し、既定の設定を使います</source>
        <translation>the settings file %1 is too large; it is moved to %2 and the defaults are used</translation>
    </message>
    <message>
        <source>設定ファイル %1 は大きすぎるので使わず、既定の設定を使います</source>
        <translation>the settings file %1 is too large and is not read; the defaults are used</translation>
    </message>
</context>
<context>
    <name>terminal::toolkit</name>
    <message>
        <source>プラットフォーム &quot;%1&quot; はありません (%2 で指定); 使えるのは %3 です</source>
        <translation>there is no platform &quot;%1&quot; (named by %2); the platforms there are: %3</translation>
    </message>
    <message>
        <source>ディスプレイを開けませんでした (DISPLAY が設定されていません)</source>
        <translation>no display could be opened (DISPLAY=unset)</translation>
    </message>
    <message>
        <source>ディスプレイを開けませんでした (DISPLAY=%1)</source>
        <translation>no display could be opened (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 は正の数ではないので使いません</source>
        <translation>QT_SCALE_FACTOR=%1 is not a positive number and is ignored</translation>
    </message>
    <message>
        <source>ラテン文字と数字を描けるフォントがないので、文書は書きません (Debian のパッケージ fonts-vlgothic にあります)</source>
        <translation>no installed font can draw Latin letters and digits, so no document is written; the Debian package fonts-vlgothic provides one</translation>
    </message>
    <message>
        <source>日本語を描けるフォントがないので、日本語の文字は空の四角になります (Debian のパッケージ fonts-vlgothic にあります)</source>
        <translation>no installed font covers Japanese, so Japanese text shows as empty boxes; the Debian package fonts-vlgothic provides one</translation>
    </message>
</context>
<context>
    <name>web::page</name>
    <message>
        <source>解説を開く</source>
        <translation>Open the explanation</translation>
    </message>
    <message>
        <source>レッスンを開く</source>
        <translation>Open the lesson</translation>
    </message>
    <message>
        <source>提出用の結果</source>
        <translation>Your result to hand in</translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <translation>Copy the result</translation>
    </message>
    <message>
        <source>結果を印刷</source>
        <translation>Print the result</translation>
    </message>
    <message>
        <source>結果をコピーしました。</source>
        <translation>The result was copied.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷するもの</source>
        <translation>What to print</translation>
    </message>
    <message>
        <source>ワークシートと解答</source>
        <translation>The worksheet and its key</translation>
    </message>
    <message>
        <source>配布資料</source>
        <translation>The handout</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>信号を開く</source>
        <translation>Open Signals</translation>
    </message>
    <message>
        <source>メイン画面に戻る</source>
        <translation>Back to the main window</translation>
    </message>
    <message>
        <source>レポートをコピー</source>
        <translation>Copy the report</translation>
    </message>
    <message>
        <source>レポートをコピーしました。</source>
        <translation>The report has been copied.</translation>
    </message>
    <message>
        <source>コピーできませんでした。表示された文字を選んでコピーしてください。</source>
        <translation>Could not copy. Select the text shown and copy it.</translation>
    </message>
    <message>
        <source>%1の表をコピーしました。</source>
        <translation>The %1 table has been copied.</translation>
    </message>
    <message>
        <source>メイン画面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>A-D変換のレポート</source>
        <translation>A-D conversion report</translation>
    </message>
</context>
</TS>
