# Turns the benchmarks' results into the table of figures and targets.

def runs($name): [.benchmarks[] | select((.name | startswith($name)) and (.error_occurred | not))];
def median($name): [.benchmarks[] | select((.run_name | startswith($name)) and .aggregate_name == "median")];
def pad($width): . + " " * ([$width - length, 1] | max);
def rounded: if . >= 100 then round elif . >= 1 then (. * 10 | round) / 10 else (. * 1000 | round) / 1000 end;

# Each gives a figure and a remark on it, or nothing if its benchmarks did not run.
def worstSong(figure; remark): runs("song/") | max_by(figure) // empty | [figure, .label + remark];
def worstSong(figure): worstSong(figure; "");
def inTurn($name): median($name)[]
    | [.ratio, "\(.ours_ms | rounded) ms against \(.theirs_ms | rounded) ms, medians of \(.repetitions) in turn"];
def worstUpdate($name): runs($name) | max_by(.worst_update_ms) // empty;
def worstUpdateAgainst($busy; $idle): worstUpdate($busy) as $a | worstUpdate($idle) as $b
    | [$a.worst_update_ms, "\($a.label), \($a.worst_update_ms | rounded) ms against \($b.worst_update_ms | rounded) ms"];
def extraMemory: runs("memory")[].peak_mb as $a | median("startAgainstAnEmptyWindow")[].window_peak_mb as $b
    | [$a - $b, "\($a | round) MB against \($b | round) MB"];

def line($what; $figure; $target; $verdict; $remark):
    ($what | pad(46)) + ($figure | pad(11)) + ($target | pad(11)) + ($verdict | pad(6)) + $remark;
def row($what; measured; $limit; $unit): (measured // null) as [$figure, $remark]
    | if $figure then line($what; "\($figure | rounded)\($unit)"; "\($limit)\($unit)";
                           if $figure <= $limit then "pass" else "MISS" end; $remark)
      else line($what; "-"; "\($limit)\($unit)"; "-"; "not measured") end;

line("What"; "Figure"; "At most"; ""; ""),
row("Median drawn frame, in blended layers";
    worstSong(.frame_ms / .layer_ms; ", \(.frame_ms | rounded) ms against \(.layer_ms | rounded) ms"); 8; ""),
row("Median update and batching"; worstSong(.update_ms); 0.2; " ms"),
row("Worst update once the music has started"; worstSong(.worst_update_ms); 4; " ms"),
row("Assets and song files opened during a song"; worstSong(.file_reads); 0; ""),
row("Tap on a song to the first frame of its fade"; worstSong(.tap_ms); 150; " ms"),
row("Start to first frame, to an empty window's"; inTurn("startAgainstAnEmptyWindow"); 3; "x"),
row("Peak memory above an empty window's"; extraMemory; 150; " MB"),
row("./run.sh --help with nothing changed"; runs("runScript")[] | [.real_time, ""]; 1000; " ms"),
row("2,000 sprites, to SDL's renderer"; inTurn("spritesAgainstSdl"); 1; "x"),
row("Unpacking a song, to unzip"; inTurn("unpackAgainstUnzip"); 1.2; "x"),
row("Worst update unpacking a song beside a writer";
    worstUpdateAgainst("unpackingBesideAWriter"; "unpackingOnAnIdleDisk"); 250; " ms"),
row("Worst update unpacking a large package";
    worstUpdate("unpackingLargePackage") | [.worst_update_ms, .label]; 250; " ms"),
([.benchmarks[] | select(.error_occurred) | "FAILED: \(.name): \(.error_message)"] | unique[])
