// The measure worker's side of the page's messages (web/measure.js): each
// task is a job's text and a range of one mode's games, played a few at a
// time so that each batch goes back to the page as it ends. Tasks that come
// before the program is ready wait for it.
var measureTasks = [];
var measureReady = false;
Module["onRuntimeInitialized"] = function() {
  measureReady = true;
  measureTasks.splice(0).forEach(measurePlay);
};
function measurePlay(task) {
  var n = Module["lengthBytesUTF8"](task["job"]) + 1, text = Module["_malloc"](n);
  Module["stringToUTF8"](task["job"], text, n);
  var batch = 4;  // games between two answers: progress the page can show
  for (var first = task["first"]; first < task["first"] + task["count"]; first += batch) {
    var count = Math.min(batch, task["first"] + task["count"] - first);
    var answer = Module["UTF8ToString"](Module["_blockfuze_measure_games"](text, task["boosters"], first, count));
    if (!answer) {
      Module["_free"](text);
      throw new Error("the measure job does not read");
    }
    self.postMessage({"games": answer});
  }
  Module["_free"](text);
  self.postMessage({"done": true});
}
self.onmessage = function(event) {
  if (measureReady) measurePlay(event.data); else measureTasks.push(event.data);
};
