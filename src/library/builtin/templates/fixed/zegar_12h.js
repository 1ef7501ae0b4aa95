var timerID = null;
var timerRunning = false;

function stopclock() {
  if (timerRunning)
    clearTimeout(timerID);
  timerRunning = false;
}

// The time on a 12-hour dial: hours without a leading zero, then minutes and seconds.
function clocktext() {
  var now = new Date();
  var hours = now.getHours();
  var minutes = now.getMinutes();
  var seconds = now.getSeconds();
  var dial = (hours > 12) ? hours - 12 : hours;
  if (dial == 0)
    dial = 12;
  var timeValue = "" + dial;
  timeValue += ((minutes < 10) ? ":0" : ":") + minutes;
  timeValue += ((seconds < 10) ? ":0" : ":") + seconds;
  timeValue += (hours >= 12) ? " P.M." : " A.M.";
  return timeValue;
}
